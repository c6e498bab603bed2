/*
 * Checks the console and two companion seats by what they draw, looking up images and texts on
 * screen by name. The tests first call openTable, which builds the seats on a plain layer without
 * a table scene, and then call the seats' own methods directly. The fixture's three pointers lead
 * to the seats of the table opened last. Avatar pictures are answered by the test itself, so it
 * decides when a download ends and whether it fails.
 */
#include "arena/seats/ArenaSlotCompanionLayer.h"
#include "arena/seats/ArenaSlotConsoleLayer.h"
#include "core/ui/Kit.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

using namespace engine;

class ArenaSeats : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        signIn();
    }

    /// The console and two empty seats.
    void openTable(SceneId id = SceneId::ArenaClassicSlot) {
        auto* table = make<Layer>();
        console = table->add(ArenaSlotConsoleLayer::create(id));
        console->initLayer();
        wide = table->add(ArenaSlotCompanionLayer::create(), {200, 500});
        wide->initLayer(SeatDirection::TopLeft);
        tall = table->add(ArenaSlotCompanionLayer::create(), {990, 210});
        tall->initLayer(SeatDirection::Right);
        run(sceneWith(table));
    }

    // The values come back as texts that the tests look for: level 12 as "Lv12" and 12'000 chips
    // as "12K". The avatar address ends in the name, which lets deliverPicture answer the request
    // of one particular player.
    static Player* player(const std::string& name) {
        Player* player = Player::create();
        player->setName(name);
        player->setLevel(12);
        player->setChip(12'000);
        player->setAvatar("http://pictures/" + name);
        return player;
    }

    /// A picture that can be told from others by its width.
    void deliverPicture(const std::string& name, int width) {
        // The pixels stay zero because nothing looks at them. A width of 20 gives 20 * 10 pixels,
        // and the fixed height of 10 is the mark by which pictureWidthAt knows a download.
        const Image picture{width, 10, std::vector<std::uint8_t>(width * 10 * Image::kBytesPerPixel)};
        server.replyRaw("pictures/" + name, picture.encodePng(Image::Channels::Rgb));
    }

    // Looks for a sprite 10 high whose centre, turned into scene coordinates, lies inside the
    // seat. Returns 0 when the seat has no downloaded picture, so a delivered picture must be
    // wider than that.
    static float pictureWidthAt(const Node& seat) {
        for (const Sight& sight : sights()) {
            const bool isDownload = dynamic_cast<Sprite*>(sight.node) && sight.node->height() == 10;
            if (isDownload && seat.contains(sight.node->toScene()(sight.node->size().center()))) {
                return sight.node->width();
            }
        }
        return 0;
    }

    // Null until openTable has run, and replaced by each further call, so a seat pointer kept from
    // an earlier table must not be used after it.
    ArenaSlotConsoleLayer* console = nullptr;
    ArenaSlotCompanionLayer* wide = nullptr;
    ArenaSlotCompanionLayer* tall = nullptr;
};

TEST_F(ArenaSeats, ASeatShowsItsPlayerAndKeepsNothingOfOneWhoLeft) {
    openTable();
    // Counted before anybody sits down. Comparing with it after the player has left catches
    // leftovers that no line below names.
    const auto whenEmpty = sights().size();
    wide->sitPlayer(player("Ann"));
    wide->setEnable(true);
    wide->showBanker(true);
    // No spin has been started here; a result alone is enough to show Done.png.
    wide->spinStop();
    deliverPicture("Ann", 20);
    wait(0.3s);
    for (const char* what : {"Ann", "Lv12", "12K", "playtab.png", "Done.png", "head-bg-thwartwise-J.png"}) {
        EXPECT_TRUE(shows(what)) << what;
    }
    EXPECT_EQ(wide->chipPoint().y, locate("12K").y);
    EXPECT_EQ(wide->miniSlotPoint(), locate("playtab.png"));

    wide->leavePlayer();
    EXPECT_FALSE(wide->hasPlayer() || wide->getIsShowBankerFrame());
    // One stock head for each of the three seats, so Ann's picture is gone from hers.
    EXPECT_EQ(count("head.png"), 3);
    EXPECT_EQ(sights().size(), whenEmpty);
    // The seat was enabled for Ann. Leaving has to undo that too, back to the dimmed 168 out of
    // 255.
    EXPECT_EQ(wide->opacity(), 168);
}

TEST_F(ArenaSeats, APictureGoesOnlyToTheSeatOfThePlayerItWasFetchedFor) {
    openTable();
    wide->sitPlayer(player("Ann"));
    tall->sitPlayer(player("Bob"));
    // Answered in the opposite order to the requests. A seat that took whichever picture came
    // first would get the wrong width.
    deliverPicture("Bob", 30);
    deliverPicture("Ann", 20);
    EXPECT_EQ(pictureWidthAt(*wide), 20);
    EXPECT_EQ(pictureWidthAt(*tall), 30);

    wide->sitPlayer(player("Cy"));
    tall->sitPlayer(player("Dee"));
    // Dee leaves while her picture is still on its way, so its arrival below must not change the
    // empty seat.
    tall->leavePlayer();
    server.fail("pictures/Cy", 404);
    deliverPicture("Dee", 40);
    // Cy's download failed and Dee's came too late, which leaves the stock head on all three
    // seats.
    EXPECT_EQ(count("head.png"), 3);
}

TEST_F(ArenaSeats, AMiniMachineWhoseResultCameEarlyStaysDoneUntilTheNextRound) {
    // Waits for a picture other than the one showing now: run-2.png if run-1.png is there,
    // otherwise run-1.png. A machine that stands still never gets there, and the result is false
    // after 0.3 s.
    const auto turns = [this] {
        const char* next = shows("run-1.png") ? "run-2.png" : "run-1.png";
        return waitUntil([next] { return shows(next); }, 0.3s);
    };
    openTable();
    tall->sitPlayer(player("Bob"));
    // The result comes before the spin it belongs to. The seat has to remember it, or the spin
    // below would start a machine that nothing stops again.
    tall->spinStop();
    tall->spin();
    EXPECT_FALSE(turns());
    EXPECT_TRUE(shows("Done.png") && shows("playtab.png"));

    // Forgets the early result, so that the next spin turns the machine.
    tall->reset();
    tall->spin();
    EXPECT_TRUE(turns());
    EXPECT_FALSE(shows("Done.png"));
    tall->spinStop();
    EXPECT_FALSE(turns());
}

TEST_F(ArenaSeats, EverySeatCarriesOneFlagAndFloatsEachResultForItsTime) {
    openTable();
    for (ArenaSeat* seat : std::initializer_list<ArenaSeat*>{console, wide, tall}) {
        seat->showBankerFlag(true);
        // The repeated call must not add a second flag; the count below expects one.
        seat->showBankerFlag(true);
        seat->showGameResult(0);
        wait(1s);
        seat->showGameResult(-350);
        // "+0" is now 3.4 s old and "-350" 2.4 s, and both still float. After the 0.3 s below they
        // are 3.7 s and 2.7 s old, and only the first has gone. A result therefore lasts between
        // 3.4 s and 3.7 s.
        wait(2.4s);
        EXPECT_EQ(count("Banker.png"), 1);
        // Zero gets the same badge as a win, not the one for a loss.
        EXPECT_EQ(locate("+0"), locate("N-02-bg.png"));
        EXPECT_EQ(locate("-350"), locate("N-01-bg.png"));

        seat->showBankerFlag(false);
        wait(0.3s);
        EXPECT_FALSE(shows("Banker.png") || shows("+0"));
        EXPECT_TRUE(shows("-350"));
        // Takes "-350" to 3.7 s as well, so it is gone before the next seat shows the same texts.
        wait(1s);
    }
    // Taking away the flag leaves the console's highlighted card as it is. It takes
    // showBanker(false) to bring back the plain one.
    EXPECT_TRUE(shows("button-R-03.png"));
    console->showBanker(false);
    EXPECT_TRUE(shows("button-R-01.png"));
}

TEST_F(ArenaSeats, AFloatingResultNeverCoversTheSeatsLevel) {
    // Climbs from the node through its parents until it meets the seat. Past the root the node is
    // null, which means that it belongs to some other seat.
    const auto isIn = [](const Node* node, const Node& seat) {
        while (node && node != &seat) {
            node = node->parent();
        }
        return node == &seat;
    };
    openTable();
    wide->sitPlayer(player("Ann"));
    tall->sitPlayer(player("Bob"));
    for (ArenaSeat* seat : std::initializer_list<ArenaSeat*>{console, wide, tall}) {
        Rect tag;
        for (const Sight& sight : sightsOf("lv.png")) {
            tag = isIn(sight.node, *seat) ? sight.area : tag;
        }
        // An empty tag would overlap nothing, and the test would pass without having checked
        // anything.
        ASSERT_FALSE(tag.isEmpty());
        for (const int result : {-980, 300}) {
            seat->showGameResult(result);
            bool isCovered = false;
            int frames = 0;
            // The condition doubles as a look at each frame: it notes any overlap on the badge's
            // whole way and ends once both badges are gone. The first frame never ends it, since
            // the badge may not be drawn yet.
            EXPECT_TRUE(waitUntil([&] {
                for (const char* badge : {"N-01-bg.png", "N-02-bg.png"}) {
                    for (const Sight& sight : sightsOf(badge)) {
                        isCovered = isCovered || !intersectionOf(sight.area, tag).isEmpty();
                    }
                }
                return ++frames > 1 && !shows("N-01-bg.png") && !shows("N-02-bg.png");
            }));
            EXPECT_FALSE(isCovered) << result;
        }
    }
}

TEST_F(ArenaSeats, TheConsolesLineEndsUpWithWhatItWasLastTold) {
    constexpr const char* kWatching = "Watching...Please wait for your turn...";
    openTable();
    console->reset(true);
    wait(0.25s);
    EXPECT_FALSE(shows("Please wait for your turn..."));
    console->reset(false);
    EXPECT_TRUE(shows(kWatching));

    console->clearInfo();
    step(2);
    console->showInfo("first");
    // Told twice without a frame between. The later text must win and stand at full opacity, with
    // no earlier fade still working on it.
    console->showInfo("second");
    wait(0.5s);
    ASSERT_TRUE(shows("second"));
    EXPECT_EQ(find("second")->opacity(), 255);

    console->showInfo("third");
    // Comes straight after "third", whose change of text must not finish later and overwrite the
    // waiting line.
    console->reset(false);
    wait(0.5s);
    EXPECT_TRUE(shows(kWatching));
}

TEST_F(ArenaSeats, TheGreySpinButtonStillTakesPresses) {
    currentAccount().setChip(2'500'000);
    openTable();
    int presses = 0;
    console->getSpinBtn()->onTap([&] { ++presses; });
    console->refresh(200);
    EXPECT_TRUE(shows("2.500M") && shows("Lv1") && shows("200"));

    console->setEnabled(true);
    tap("spin.png");
    // Disabling swaps the picture but keeps the tap handler, hence two presses in all.
    console->setEnabled(false);
    tap("spin_disable.png");
    EXPECT_EQ(presses, 2);
}

TEST_F(ArenaSeats, ATapOpensTheProfileOfWhoeverSitsThere) {
    openTable();
    // The tap on an empty seat must add nothing to the root layer, so its number of children is
    // the measure.
    const auto whenNothingIsOpen = rootLayer().children().size();
    tap("head-bg-endways.png");
    EXPECT_EQ(rootLayer().children().size(), whenNothingIsOpen);

    tall->sitPlayer(player("Bob"));
    tap("Bob");
    wait(0.5s);
    // Once on the seat and once in the opened profile.
    EXPECT_EQ(count("Bob"), 2);
    tap("close.png");
    wait(0.5s);

    tap("button-R-01.png");
    wait(0.5s);
    EXPECT_EQ(count("Tester"), 2);
    // Renamed while the profile is open; the console has to show the new name once it closes.
    // Looking at a profile does not end the arrow, as opening the help does.
    currentAccount().setName("Renamed");
    tap("close.png");
    wait(0.5s);
    EXPECT_TRUE(shows("Renamed") && shows("arrow-down.png"));
}

TEST_F(ArenaSeats, TheArrowPointsAtTheHelpAtABeginnersFirstTableOnly) {
    // The order matters, because the cases share what is remembered about the arrow. Level 30 gets
    // none and does not use it up, the first table at level 29 shows it, and the second at the
    // same level no longer does.
    for (const auto& [level, hasArrow] : {std::pair{30, false}, {29, true}, {29, false}}) {
        currentAccount().setLevel(level);
        openTable();
        EXPECT_EQ(shows("arrow-down.png"), hasArrow) << level;
    }
}

TEST_F(ArenaSeats, TheHelpEndsTheArrowAndPagesThroughTheRulesToItsTablesPayTable) {
    struct Case {
        SceneId table;
        const char* tapped;
        const char* symbols;
        const char* lines;
    };
    for (const Case& each :
         {Case{SceneId::ArenaClassicSlot, "help.png", "slot-01-paytable-02.png", "slot-paytable-line-10.png"},
          Case{SceneId::ArenaDisorderSlot, "TOTAL BET", "slot-03-paytable-02.png", "slot-paytable-line-30.png"}}) {
        openTable(each.table);
        tap(each.tapped);
        wait(0.5s);
        EXPECT_FALSE(shows("arrow-down.png"));
        // Four pages with a tap on right_btn after each lead to the fifth, the pay lines, where
        // there is no further button.
        for (const char* page :
             {"arenaslot-rule-1.png", "arenaslot-rule-2.png", "arenaslot-rule-3.png", each.symbols}) {
            EXPECT_TRUE(shows(page)) << page;
            tap("right_btn");
            wait(0.6s);
        }
        EXPECT_TRUE(shows(each.lines));
        EXPECT_FALSE(shows("right_btn"));
    }
}

} // namespace
} // namespace lumora
