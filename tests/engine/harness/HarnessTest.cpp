// A harness that sees too much, or fails too little, would let every other test pass.

#include <gtest/gtest-spi.h>

#include "engine/audio/AudioDevice.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

using namespace engine;
using HarnessTest = support::EngineTest;

// The clip shape uses the same dot.png as the child, so the "clipped" case also proves that a
// shape which merely clips does not count as seen. The child is 20 wide: moved by 19 it still
// overlaps the shape by 1, moved by 20 it only touches the edge. The two cases with a faded holder
// differ in one call, as opacity reaches children only when it cascades.
TEST_F(HarnessTest, SeesOnlyWhatThePlayerSees) {
    writePicture("dot.png", 20, 20);
    const struct {
        const char* name;
        void (*change)(Node& holder, Node& dot);
        bool isSeen;
    } cases[] = {
        {"plain", [](Node&, Node&) {}, true},
        {"partly clipped", [](Node&, Node& dot) { dot.setX(19); }, true},
        {"clipped", [](Node&, Node& dot) { dot.setX(20); }, false},
        {"off screen", [](Node& holder, Node&) { holder.setY(651); }, false},
        {"hidden above", [](Node& holder, Node&) { holder.setVisible(false); }, false},
        {"scale 0 above", [](Node& holder, Node&) { holder.setScale(0); }, false},
        {"faded", [](Node&, Node& dot) { dot.setOpacity(0); }, false},
        {"faded above", [](Node& holder, Node&) { holder.setOpacity(0); }, true},
        {"fade cascades", [](Node& holder, Node&) { holder.setOpacity(0), holder.setCascadesOpacity(true); }, false},
    };
    for (const auto& [name, change, isSeen] : cases) {
        // The holder of the case before must no longer count here, or a case that expects false
        // would find the older dot.
        Node* holder = show(make<ClipNode>(Sprite::fromFile("dot.png")));
        holder->setPosition({100, 100});
        // The change comes after the position is set and the dot added, so it has the last word.
        change(*holder, *holder->add(Sprite::fromFile("dot.png")));
        EXPECT_EQ(shows("dot.png"), isSeen) << name;
    }
}

// The button with z 2 is added first, so going by the order of adding would pick the wrong one.
// Each button stands at 300 * z, which makes the expected place of the front one 600.
TEST_F(HarnessTest, TapsTheFrontmostMatchAndFailsWithoutOne) {
    writePicture("button.png", 200, 60);
    Node* layer = show(make<Layer>());
    int tappedZ = 0;
    for (const int z : {2, 1}) {
        auto* button = layer->add(make<Button>("button.png"), Vec2(300 * z, 100), z);
        button->setName("ok");
        button->onTap([&tappedZ, z] { tappedZ = z; });
    }
    layer->add(Label::system("950", "sans-serif", 20), {50, 50});

    tap("ok");
    EXPECT_EQ(tappedZ, 2);
    EXPECT_EQ(locate("button.png"), Vec2(600, 100));
    EXPECT_EQ(texts(), std::vector<std::string>{"950"});
    // "95" is only a part of the label "950", so a match by substring would wrongly find it.
    EXPECT_NONFATAL_FAILURE(tap("95"), "not on the screen");
}

// The times add up to 73: 12 seconds waited, 60 skipped, and 1 used up by the waitUntil that never
// comes true. That last second is four frames of 0.25, a step without rounding error.
TEST_F(HarnessTest, TheWallClockMovesWithTheFrames) {
    wait(12s);
    EXPECT_EQ(wallClock(), std::chrono::seconds(kStartTime + 12));
    setFrameTime(0.25s);
    skipClock(1min);
    EXPECT_FALSE(waitUntil([] { return false; }, 1s));
    EXPECT_EQ(unixTime(), kStartTime + 73);
}

// Both requests share a path and a tag, so only their age tells them apart. The reply arrives
// within refuse, without a frame in between, and its callback puts the request's own body in front
// to show which one was answered. The server is asked by path in one place and by tag in another,
// and sentCount goes on counting the request already answered.
TEST_F(HarnessTest, TheServerAnswersTheOldestRequestOfAName) {
    std::vector<std::string> replies;
    for (const char* body : {"first", "second"}) {
        httpClient().send({HttpMethod::Post, "http://host/user/spin", "tag", body},
                          [&](const HttpResponse& reply) { replies.push_back(reply.request.body + reply.body); });
    }
    server.refuse("user/spin", 7, R"(say "no")");
    EXPECT_EQ(replies, std::vector<std::string>{R"(first{"retCode":7,"retMessage":"say \"no\"","detail":{}})"});
    EXPECT_EQ(server.pending("tag").body, "second");
    EXPECT_EQ(server.sentCount("tag"), 2);
    EXPECT_NONFATAL_FAILURE(server.reply("user/like"), "user/like");
    EXPECT_NONFATAL_FAILURE(server.sendFrame("{}"), "closed");
}

TEST_F(HarnessTest, AMissingSoundFailsTheTestUnlessItWasExpected) {
    EXPECT_EQ(audio().playEffect("absent.mp3", false), 0u);
    // TearDown is called by hand to catch its complaint. The fixture calls it again after the
    // test, so it has to bear a second run, and by then the expectation below has excused the
    // missing file, although it was stated after the attempt to play.
    EXPECT_NONFATAL_FAILURE(TearDown(), "absent.mp3");
    expectBadResource("absent.mp3");
}

TEST_F(HarnessTest, TakesPictures) {
    useRealRenderer();
    auto* layer = show(make<ColorLayer>());
    layer->setColor({10, 20, 30});
    layer->setOpacity(255);
    const Image picture = screenshot();
    // This has to stop the test on a mismatch, because the next line indexes into the pixels.
    // Index 1 is the green of the first pixel.
    ASSERT_EQ(picture.width, 1140);
    EXPECT_EQ(picture.pixels[1], 20);
}
