/*
 * Checks the banner carousel in the hall: its timing, its downloaded pictures and where a tap on a
 * banner leads. The activities have to be in the DataManager before the hall is entered, which is
 * why the tests go through a helper that does both in that order. The page in view is worked out
 * from the position of the lit dot.
 */
#include "hall/HallTest.h"

namespace lumora {
namespace {

using namespace engine;

class Banners : public HallTest {
protected:
    static constexpr Vec2 kMiddle{249.5, 320};

    void enterWith(std::initializer_list<std::pair<int, const char*>> typesAndData) {
        RefList<Activity> activities;
        for (const auto& [type, data] : typesAndData) {
            Activity* activity = activities.emplace_back(Activity::create());
            activity->setType(type);
            activity->setData(data);
            // The size is read after the insertion, so addresses count from 1 while the request
            // tags count from 0: tag 1 fetches picture 2.
            activity->setImage("http://pictures/" + std::to_string(activities.size()));
        }
        DataManager::getInstance()->setActivities(activities);
        enterHall();
    }

    void follow(int type, const char* data) {
        enterWith({{type, data}});
        tap(kMiddle);
    }

    /// Of three, by the dot that is lit.
    static float page() { return (locate("dot-selected.png").x - kMiddle.x) / 24 + 1; }
};

// The first flip falls between 5.9 s and 9.9 s. Without a restart the next would come around 12 s,
// within the 6 s after the drag, and page 2 would be gone. From the last page the carousel wraps
// to page 0.
TEST_F(Banners, FlipEverySixSecondsAndATurnByHandStartsTheWaitAgain) {
    enterWith({{0, ""}, {0, ""}, {0, ""}});
    wait(5.9s);
    EXPECT_EQ(page(), 0);
    wait(4s);
    EXPECT_EQ(page(), 1);

    drag(kMiddle, kMiddle - Vec2(100, 0));
    wait(6s);
    EXPECT_EQ(page(), 2);
    wait(1s);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(sounds.played("sound-buttontap.mp3"), 0);
}

// Replies come out of order, so pictures have to be matched by tag. A failed download and
// unreadable data both leave the placeholder and its spinner.
TEST_F(Banners, APageKeepsItsPlaceholderUntilItsOwnPictureHasCome) {
    enterWith({{0, ""}, {0, ""}, {0, ""}});
    EXPECT_EQ(server.pending("_fetchActivityImage-1").url, "http://pictures/2");
    server.replyRaw("_fetchActivityImage-1", png(263, 401));
    server.fail("_fetchActivityImage-0", 404);
    server.replyRaw("_fetchActivityImage-2", "no picture");
    for (const bool isWaiting : {true, false, true}) {
        const Node& shown = *find("blank.png")->parent();
        EXPECT_EQ(shown.children()[0]->pictureName() == "card-3-mini.png", isWaiting) << "page " << page();
        EXPECT_EQ(shown.children()[1]->isVisible(), isWaiting) << "the spinner of page " << page();
        wait(7s);
    }
}

TEST_F(Banners, LeadToEitherStoreOrAMachine) {
    follow(3, "1");
    EXPECT_TRUE(showsCoinStore());
    follow(3, "2");
    EXPECT_TRUE(showsChipStore());
    follow(4, "1001");
    EXPECT_TRUE(arrivesAt("the machine"));
}

TEST_F(Banners, OpenTheOfferWhileItIsDue) {
    for (const int type : {1, 2}) {
        // With the reboot flag down the hall does not make the offer by itself, so what appears
        // later must come from the tap.
        DataManager::getInstance()->setIsReboot(false);
        enterWith({{type, ""}});
        startWithOffer(60);
        tap(kMiddle);
        EXPECT_TRUE(showsOffer()) << type;
    }
}

TEST_F(Banners, OnlyClickWhenThereIsNothingToOpen) {
    // Type 1 has no offer running, type 4 names no machine, and 9 is a type without an action.
    for (const int type : {1, 4, 9}) {
        sounds.clear();
        follow(type, "");
        settle();
        EXPECT_EQ(sounds.played("sound-buttontap.mp3"), 1) << type;
        EXPECT_TRUE(shows("TOURNAMENT")) << type;
        EXPECT_FALSE(shows("close")) << type;
    }
}

} // namespace
} // namespace lumora
