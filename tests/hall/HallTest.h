#pragma once

#include "hall/EntryTest.h"
#include "hall/lobby/GameHallSceneEx.h"

namespace lumora {

/// A signed-in guest in the real hall. What lies beyond it are the stand-ins.
class HallTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        signIn();
    }

    void enterHall() { run(GameHallSceneEx::createScene()); }

    /// As after a start from scratch, with an offer that lasts for so many seconds.
    static void startWithOffer(int seconds) {
        DataManager::getInstance()->setIsReboot(true);
        currentAccount().setSpecialOfferExpireTime(static_cast<int>(engine::unixTime()) + seconds);
    }

    static bool showsOffer() { return rootLayer().child("specialOfferDialogLayer") != nullptr; }

    /// Only the chip store asks the server for its packages.
    [[nodiscard]] bool showsChipStore() const { return _showsStore() && server.sentCount("user/getCoinChips") > 0; }
    [[nodiscard]] bool showsCoinStore() const { return _showsStore() && !showsChipStore(); }

    /// Lets the hall's loading run to its end.
    bool arrivesAt(std::string_view standIn) {
        return waitUntil([standIn] { return shows(standIn); }, engine::Seconds(2));
    }

    static std::string png(int width, int height) {
        const std::vector<std::uint8_t> white(static_cast<std::size_t>(width * height * 4), 255);
        return engine::Image{width, height, white}.encodePng(engine::Image::Channels::Rgb);
    }

private:
    static bool _showsStore() { return rootLayer().child("storeLayer") != nullptr; }
};

} // namespace lumora
