#pragma once

#include <string>
#include <vector>

#include "core/model/DataManager.h"
#include "support/EngineTest.h"

namespace support {

/// A Java side that notes what it is asked and answers nothing; a test answers through lumora::JniCallback.
struct JavaCalls {
    int facebookLogins = 0;
    int facebookLogouts = 0;
    int priceListReads = 0;
    std::vector<std::string> purchases;
    std::optional<std::string> priceList; ///< Without one, the method is missing.
};

/// The application, set up but with no scene and nobody signed in.
class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the game from its first scene, as a fresh run does.
    void launch();

    /// Stores the account 7 with the token "t", and fills it: "Tester", level 1, 1,000 chips and 10 coins.
    static lumora::Account& signIn();

    /// Runs the scene for one frame.
    void run(engine::Scene* scene);

    JavaCalls java;
};

} // namespace support
