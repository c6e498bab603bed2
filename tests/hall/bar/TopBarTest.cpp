/*
 * Puts the profile bar into a bare scene, changes the account behind it and checks what the bar
 * shows once it is told to refresh. The experience bar fills over time, and a rise in level opens
 * its card when the fill reaches the end, so many tests wait for set times and look at the state
 * between. A rise must get one card with its own awards, even if later replies, refreshes or a
 * change of scene come in between. The remaining tests cover touches, the compact form and the
 * card for the next level.
 */
#include <climits>

#include "hall/HallTest.h"

namespace lumora {
namespace {

using namespace engine;

class TopBar : public HallTest {
protected:
    void showBar(bool compact = false) {
        auto* layer = make<Layer>();
        bar = layer->add(BaseProfileLayer::create());
        bar->initLayer(compact);
        bar->refresh();
        run(sceneWith(layer));
    }

    /// As the player goes from one scene to another, through the loading.
    void showNextScenesBar() {
        // The empty scene takes the old bar away before showBar creates the new one. Without it
        // the new bar would be built while the old one is still on the screen.
        run(sceneWith(make<Layer>()));
        showBar();
    }

    // The cast is unchecked, so the picture must be present and belong to a ProgressNode.
    static float percent() { return static_cast<ProgressNode*>(find("experience-bar.png"))->percent(); }

    /// What a spin's reply leaves in the account.
    static void progress(const LevelUp& rise, int exp) {
        // Writes the awards too: a call such as progress({1}, 50) names none and so replaces those
        // of an earlier rise. The experience needed for the next level stays as it was.
        Account& account = currentAccount();
        account.setLevel(rise.level);
        account.setExp(exp);
        account.setAwardChip(rise.awardChip);
        account.setAwardCoin(rise.awardCoin);
        account.setUnlockSlotId(rise.unlockSlotId);
    }

    void askForNextLevel(std::string_view detail) {
        choose("level.png");
        server.reply("user/nextLevelUnlock", detail);
        settle();
    }

    BaseProfileLayer* bar = nullptr;
};

TEST_F(TopBar, ShowsTheAccountOnlyWhenItIsTold) {
    showBar();
    currentAccount().setChip(1234567);
    currentAccount().setCoin(4321);
    currentAccount().setLevel(7);
    // A frame passes and the old figures stay, since the bar does not watch the account.
    // refreshChip then updates chips and coins, while the level waits for refresh.
    step();
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "1,000", "10"}));
    bar->refreshChip();
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "1,234,567", "4,321"}));
    bar->refresh();
    EXPECT_TRUE(shows("7"));
    EXPECT_LT(locate("4,321").x, locate("1,234,567").x);
}

TEST_F(TopBar, XpRunsFromBehindTheBadgeToFull) {
    struct Case {
        int exp, nextExp;
        float percent;
    };
    showBar();
    // The badge hides the first 18 percent, so the share runs over the other 82: 50 of 100 gives
    // 18 + 41 = 59. A needed amount of 0 counts as full, and a hugely negative experience stays at
    // 18.
    for (const Case c : {Case{0, 100, 18}, {50, 100, 59}, {100, 100, 100}, {0, 0, 100}, {INT_MIN, 1, 18}}) {
        currentAccount().setExp(c.exp);
        currentAccount().setNextExp(c.nextExp);
        bar->refresh();
        EXPECT_FLOAT_EQ(percent(), c.percent) << c.exp << " of " << c.nextExp;
    }
}

TEST_F(TopBar, FillsAtTwentyPointsASecondAndDropsAtOnce) {
    showBar();
    progress({1}, 50);
    bar->refreshLevel();
    wait(1s);
    // One second at 20 points takes the bar from 18 to 38. The remaining 21 points need just over
    // another second, so after two more it rests at 59.
    EXPECT_NEAR(percent(), 38, 0.5);
    wait(2s);
    EXPECT_FLOAT_EQ(percent(), 59);

    progress({1}, 0);
    bar->refreshLevel();
    step();
    EXPECT_FLOAT_EQ(percent(), 18);
    EXPECT_FALSE(shows("LEVEL UP"));
}

TEST_F(TopBar, OneRiseGivesOneCardWithItsOwnAwardsWhateverFollowsDuringTheFill) {
    showBar();
    progress({3, 12000, 5, 1003}, 0);
    bar->refreshLevel();
    wait(2s);
    // A later reply of the same level clears the awards in the account during the fill. The card
    // must still show 12K and 5, so they have to be kept from the moment of the rise.
    progress({3}, 50);
    bar->refreshLevel();
    bar->refresh();
    wait(2s);
    // From 18 to 100 takes 82 / 20 = 4.1 seconds. At 4 seconds the badge still shows the old level
    // and no card is up.
    EXPECT_TRUE(shows("1"));
    EXPECT_FALSE(shows("LEVEL UP"));

    wait(0.5s);
    // After the rise the bar starts again from 0, not from 18: 0.4 seconds past the full mark it
    // stands at about 8.
    EXPECT_LT(percent(), 10);
    for (const char* what : {"LEVEL UP", "You've unlocked:", "new-game.png", "card-3-mini.png", "12K", "5"}) {
        EXPECT_TRUE(shows(what)) << what;
    }
    EXPECT_EQ(count("3"), 2) << "on the badge and on the card";

    choose("OK");
    wait(10s);
    EXPECT_FALSE(shows("LEVEL UP"));
    EXPECT_EQ(sounds.played("sound-levelup.mp3"), 1);
    EXPECT_FLOAT_EQ(percent(), 59);
}

TEST_F(TopBar, ASecondRiseDuringTheFillGetsItsOwnCard) {
    showBar();
    progress({2, 200, 20, 1002}, 0);
    bar->refreshLevel();
    wait(1s);
    // Arrives one second into the first fill. The card of level 2 must come first with its 200
    // chips, and that of level 3 follows after the first is closed.
    progress({3, 300, 30}, 0);
    bar->refreshLevel();
    wait(4s);
    EXPECT_TRUE(shows("200"));
    tap({20, 20});
    wait(5s);
    EXPECT_EQ(count("LEVEL UP"), 1);
    EXPECT_TRUE(shows("300"));
    EXPECT_TRUE(shows("Congratulations!"));
    EXPECT_FALSE(shows("card-3-mini.png"));
}

TEST_F(TopBar, ARefreshBeforeTheFillLeavesTheRiseItsCard) {
    showBar();
    progress({2, 200, 20}, 50);
    // Refreshing before the fill must not mark the rise as shown, or refreshLevel would find
    // nothing left to celebrate.
    bar->refresh(); // the store closes while the reels still turn
    bar->refresh();
    bar->refreshLevel();
    wait(5s);
    EXPECT_EQ(count("LEVEL UP"), 1);
    EXPECT_TRUE(shows("200"));

    choose("OK");
    // Once the card has been seen, the same two calls must not bring it back.
    bar->refresh();
    bar->refreshLevel();
    wait(5s);
    EXPECT_FALSE(shows("LEVEL UP"));
    EXPECT_EQ(sounds.played("sound-levelup.mp3"), 1);
    EXPECT_EQ(count("2"), 1);
    EXPECT_FLOAT_EQ(percent(), 59);
}

TEST_F(TopBar, ARiseThatTheBarHadNoTimeToShowGetsItsCardOnTheNextBarOnce) {
    // One way in which a bar can go before or after its card. play runs while the bar is shown,
    // and cards is the number expected on the next one.
    struct Case {
        const char* beforeTheBarWent;
        std::function<void()> play;
        int cards;
    };
    const std::vector<Case> cases{
        {"a reply rose, but its reels never stopped",
         [] {
             progress({2, 200, 20}, 50);
         },
         1},
        {"the fill began, and a later reply rose no more",
         [this] {
             progress({2, 200, 20}, 0);
             bar->refreshLevel();
             wait(1s);
             // By now the account holds no awards, so the next bar can show 200 and 20 only if the
             // rise was remembered elsewhere.
             progress({2}, 50);
         },
         1},
        {"the card was seen",
         [this] {
             progress({2, 200, 20}, 50);
             bar->refreshLevel();
             wait(5s);
             choose("OK");
         },
         0},
        {"another account, of a higher level, signed in",
         [this] {
             progress({2, 200, 20}, 50);
             run(sceneWith(make<Layer>())); // the Facebook login, over the bar's scene
             // Level 5 follows level 1 here, but under another id, so it is no rise and must not
             // get a card.
             currentAccount().setId("8");
             progress({5, 200, 20}, 50);
         },
         0},
    };
    for (const auto& [beforeTheBarWent, play, cards] : cases) {
        SCOPED_TRACE(beforeTheBarWent);
        // Every round starts from the same account at level 1, whatever the case before left
        // behind.
        currentAccount().setId("7");
        progress({1}, 0);
        showBar();
        play();

        showNextScenesBar();
        wait(5s);
        EXPECT_EQ(count("LEVEL UP"), cards);
        EXPECT_EQ(count("200"), cards);
        EXPECT_EQ(count("20"), cards);
        // The cases all leave 50 of 100, so the bar ends at 59 with or without a card.
        EXPECT_FLOAT_EQ(percent(), 59);
        if (cards > 0) {
            choose("OK");
        }
        // A third bar shows that a card, once seen or not due, does not come up later.
        showNextScenesBar();
        wait(5s);
        EXPECT_FALSE(shows("LEVEL UP"));
    }
}

TEST_F(TopBar, TheBoxesOpenTheirStoreTabAndTheBarFollowsAPurchase) {
    showBar();
    const Vec2 chips = locate("1,000");
    choose("10");
    EXPECT_TRUE(showsCoinStore());
    // Stands in for a purchase. The bar reads the account again when the store closes, which makes
    // the 77 appear.
    currentAccount().setCoin(77);
    choose("close");
    EXPECT_TRUE(shows("77"));
    tap(chips);
    EXPECT_TRUE(showsChipStore());
}

TEST_F(TopBar, ATouchMustBeginInAnAreaAndActsWhereItEnds) {
    showBar();
    // The first drag begins outside the areas and the second ends outside them, so neither opens
    // anything. The third begins on the coins and ends on the level badge, and it is the badge
    // that acts.
    drag({100, 610}, locate("10"));
    drag(locate("10"), {600, 300});
    EXPECT_EQ(rootLayer().children().size(), 1);
    drag(locate("10"), locate("level.png"));
    EXPECT_EQ(server.pendingCount("user/nextLevelUnlock"), 1);
}

TEST_F(TopBar, TheCompactFormIsItsButtonsAlone) {
    showBar(true);
    bar->addBackBtn();
    bar->addBackBtn();
    progress({2}, 0);
    bar->refreshLevel();
    tap({600, 610});
    // Longer than the 4.1 seconds of a fill, so a card for the rise would be up by now if the
    // compact form made one.
    wait(6s);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(count("back.png"), 1);
    choose("set.png");
    EXPECT_TRUE(shows("on-btn.png"));
    EXPECT_FALSE(shows("Logout"));
}

TEST_F(TopBar, TheNextLevelCardOpensOnceTheServerHasAnswered) {
    currentAccount().setExp(1200);
    currentAccount().setNextExp(2000);
    showBar();
    choose("level.png");
    EXPECT_EQ(server.pending("user/nextLevelUnlock").body, "token=t");
    EXPECT_TRUE(shows("Please wait..."));
    EXPECT_FALSE(shows("NEXT LEVEL"));

    server.reply("user/nextLevelUnlock",
                 R"({"unlockLevel": 4, "unlockMachineId": 2001, "awardChip": 2500, "awardCoin": 6})");
    settle();
    // The 800 is the experience still missing: 2000 - 1200.
    for (const char* what : {"NEXT LEVEL", "800", "4", "2500", "6", "card-3-mini.png"}) {
        EXPECT_TRUE(shows(what)) << what;
    }
    EXPECT_FALSE(shows("Please wait..."));

    choose("OK");
    askForNextLevel(R"({"unlockLevel": 4, "unlockMachineId": 0})");
    // A machine id of 0 means that nothing is unlocked, so the card is placed without a machine
    // beside it.
    EXPECT_EQ(locate("LevelCard.png"), Vec2(570, 325));
    EXPECT_FALSE(shows("new-game.png"));
}

TEST_F(TopBar, AtTheTopLevelOnlyAToastShows) {
    showBar();
    // A level of 0 in the reply says that there is none left to reach.
    askForNextLevel(R"({"unlockLevel": 0})");
    EXPECT_TRUE(shows("You have reached the\nmax level!"));
    EXPECT_FALSE(shows("NEXT LEVEL"));
    wait(2s);
    // The toast has removed itself, leaving the scene's own single child.
    EXPECT_EQ(rootLayer().children().size(), 1);
}

} // namespace
} // namespace lumora
