/*
 * Starts the application for a test over a Java side that only takes notes, and takes it down
 * again. The notes go into the test's own JavaCalls, where the test also puts the price list to
 * answer with.
 */
#include "support/GameTest.h"

#include "app/AppDelegate.h"
#include "core/net/WebSocketManager.h"
#include "core/platform/JavaSide.h"

namespace support {

using namespace lumora;

namespace {

class NotingJavaSide final : public JavaSide {
public:
    explicit NotingJavaSide(JavaCalls& calls) : _calls(calls) {}

    void connectToFacebook() override { ++_calls.facebookLogins; }
    void logout() override { ++_calls.facebookLogouts; }
    void googlePlayBilling(const std::string& productId) override { _calls.purchases.push_back(productId); }
    std::optional<std::string> getGooglePlayIAPList() override {
        ++_calls.priceListReads;
        return _calls.priceList;
    }

private:
    // Belongs to the test, so TearDown() takes this object away before it goes.
    JavaCalls& _calls;
};

} // namespace

void GameTest::SetUp() {
    EngineTest::SetUp();
    // Before the launch, so that what the launch asks of Java is noted too.
    setJavaSide(std::make_unique<NotingJavaSide>(java));
    ASSERT_TRUE(startApplication().onLaunch());
    engine::director().endScenes();
}

void GameTest::TearDown() {
    engine::director().endScenes();
    WebSocketManager::getInstance()->disconnect();
    setJavaSide(nullptr);
    EngineTest::TearDown();
}

void GameTest::launch() {
    engine::director().endScenes();
    ASSERT_TRUE(startApplication().onLaunch());
    step();
}

Account& GameTest::signIn() {
    Account& account = currentAccount();
    // Id and token come before createAccount(), which stores the account with them; the rest is
    // filled in afterwards.
    account.setId("7");
    account.setToken("t");
    DataManager::getInstance()->createAccount();
    account.setName("Tester");
    account.setLevel(1);
    account.setNextExp(100);
    account.setChip(1000);
    account.setCoin(10);
    return account;
}

void GameTest::run(engine::Scene* scene) {
    engine::director().replaceScene(scene);
    step();
}

} // namespace support
