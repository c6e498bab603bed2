/*
 * Drives the loading scene towards its target and checks what has to arrive before it lets go.
 * Where a reply or a connection is needed, a test loads, may let time pass, then has the fake
 * server answer and takes a step; the order matters, because a reply needs a request to answer.
 * What the replies bring is read back from the current account and the one DataManager instance.
 * Further tests cover the preload manifest, the purge of the caches and the socket to an arena
 * table, with its reconnections and error questions.
 */
#include <climits>

#include "core/net/ServerAddress.h"
#include "core/net/WebSocketManager.h"
#include "engine/graphics/Caches.h"
#include "engine/nodes/Skeleton.h"
#include "hall/EntryTest.h"
#include "hall/loading/LoadingScene.h"

namespace lumora {
namespace {

using namespace engine;

class Loading : public EntryTest {
protected:
    // The hall is named as the scene being left, whatever the target. With purge set, cached
    // pictures and animations are dropped on the way.
    void load(SceneId to, bool purge = false) { run(LoadingScene::createScene(SceneId::Hall, to, purge)); }
    // Has to run before load(), since the manifest is consulted on the way to a machine.
    void writeManifest(std::string_view text) { writeResource("SlotMachineConfig.xml", text); }

    static DataManager& data() { return *DataManager::getInstance(); }
};

// Without an account the scene leads to the login and sends no request. With one it sends the
// account's token and stays up through settle() until the hall list is in.
TEST_F(Loading, AStartLeadsToTheLoginUnlessAnAccountIsStored) {
    launch();
    EXPECT_TRUE(shows("Loading..."));
    settle();
    EXPECT_TRUE(shows("login-guest.png"));
    EXPECT_TRUE(server.allPending().empty());

    signIn();
    launch();
    settle();
    EXPECT_TRUE(shows("Loading..."));
    EXPECT_EQ(server.pending(kHallList).body, "token=t");
    server.reply(kHallList);
    step();
    EXPECT_TRUE(shows("the hall"));
    EXPECT_TRUE(data().getIsReboot());

    // The reboot flag outlives the arrival in the hall; the next load, here to a machine, clears
    // it.
    load(SceneId::ClassicSlot);
    EXPECT_FALSE(data().getIsReboot());
}

// The test sets no server token, so the pending hall list shows that a Facebook token is enough to
// pass over the login.
TEST_F(Loading, AStoredFacebookTokenAloneSkipsTheLogin) {
    currentAccount().setFBToken("fb");
    data().createAccount();
    launch();
    EXPECT_EQ(server.pendingCount(kHallList), 1);
}

// The target is replaced before anything is requested: what waits for an answer is already the
// hall list.
TEST_F(Loading, ATargetWithoutASceneLeadsToTheHall) {
    load(SceneId::FirstComingSoon);
    server.reply(kHallList);
    settle();
    EXPECT_TRUE(shows("the hall"));
}

// A letter's turn lasts 0.2 s and peaks 30 units up in its middle, so letter 0 peaks at 0.1 s and
// letter 1 at 0.3 s. "Loading..." has ten letters, which makes a round of 2 s: after 0.1 + 0.2 +
// 1.8 = 2.1 s letter 0 is up again. The hall list stays unanswered, so the scene and the label
// pointer last through the waits.
TEST_F(Loading, TheLettersJumpInTurnAndBeginAgain) {
    load(SceneId::Hall);
    auto* label = dynamic_cast<Label*>(find("Loading..."));
    const float restingY = label->letter(0)->y();
    const float secondRestingY = label->letter(1)->y();
    wait(0.1s);
    EXPECT_NEAR(label->letter(0)->y(), restingY + 30, 2);
    // Compared exactly, unlike the peaks: a letter whose turn has not come must not have moved at
    // all.
    EXPECT_EQ(label->letter(1)->y(), secondRestingY);
    wait(0.2s);
    EXPECT_NEAR(label->letter(0)->y(), restingY, 0.01);
    EXPECT_NEAR(label->letter(1)->y(), secondRestingY + 30, 2);
    wait(1.8s);
    EXPECT_NEAR(label->letter(0)->y(), restingY + 30, 2);
}

TEST_F(Loading, TheHallListFillsTheAccountTheBannersAndTheMachines) {
    load(SceneId::Hall);
    server.reply(kHallList, R"({
        "profile": {"name": "Ann", "level": 2, "xp": 3, "nextXp": 4, "chip": 5, "coin": 6, "avatar": "http://a",
                    "acceptCount": 7, "nextAcceptTimestamp": 8, "likeCount": 9},
        "loginAward": {"continueDays": 3, "isReceive": 0, "list": [{"id": "1", "count": 100}]},
        "specialOffer": {"id": "offer", "count": 50, "price": "$1", "durationTime": 60},
        "activity": {"list": [{"type": 4, "url": "http://b", "data": "1002"}, {"type": 1, "data": null}]},
        "list": [{"id": 1001, "lock": 0, "unlockLevel": 1}, {"id": 1005, "lock": 1, "unlockLevel": 20, "comingSoon": 1}]
    })");

    // Read straight after the reply, without a step: the reply itself has to fill the account, not
    // the change of scene that follows.
    const Account& me = currentAccount();
    EXPECT_EQ(std::tuple(me.getName(), me.getAvatar()), std::tuple("Ann", "http://a"));
    // The values run from 2 to 9 in the order of the getters, so two fields swapped in parsing
    // would show up.
    EXPECT_EQ((std::vector{me.getLevel(), me.getExp(), me.getNextExp(), me.getChip(), me.getCoin(),
                           me.getBonusCollectTimes(), me.getNextBonusTimestamp(), me.getLike()}),
              (std::vector{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(std::tuple(me.getDailyBonusContinueDays(), me.getDailyBonusIsReceive()), std::tuple(3, 0));
    const auto day = me.getDailyBonusItems().at(0);
    EXPECT_EQ(std::tuple(day->getId(), day->getCount()), std::tuple("1", 100));
    EXPECT_EQ(std::tuple(me.getSpecialOfferPid(), me.getSpecialOfferCount(), me.getSpecialOfferPrice()),
              std::tuple("offer", 50, "$1"));

    const auto banner = data().getActivities().at(0);
    EXPECT_EQ(std::tuple(banner->getType(), banner->getImage(), banner->getData()), std::tuple(4, "http://b", "1002"));
    // A null becomes the empty string, and the entry still keeps its place in the list.
    EXPECT_EQ(data().getActivities().at(1)->getData(), "");
    // The first machine has no "comingSoon" key, which must read as false.
    const auto open = data().getSlots().at(0);
    const auto future = data().getSlots().at(1);
    EXPECT_EQ(std::tuple(open->getLock(), open->getComingSoon()), std::tuple(0, false));
    EXPECT_EQ(std::tuple(future->getSlotId(), future->getUnlockLevel(), future->getComingSoon()),
              std::tuple(SceneId::FirstComingSoon, 20, true));
}

// The three lists stand for a missing profile, a profile with a single key and a null profile.
// None of them may reset a value that an earlier load or the game has set.
TEST_F(Loading, WhatTheProfileLeavesOutKeepsItsValue) {
    Account& me = currentAccount();
    me.setName("Ann");
    me.setAvatar("http://a");
    me.setChip(5);
    me.setBonusCollectTimes(2);
    me.setNextBonusTimestamp(8);
    me.setLike(9);
    for (const char* list : {R"({"list": []})", R"({"profile": {"level": 3}})", R"({"profile": null})"}) {
        load(SceneId::Hall);
        server.reply(kHallList, list);
        EXPECT_EQ(std::tuple(me.getName(), me.getAvatar()), std::tuple("Ann", "http://a")) << list;
        EXPECT_EQ((std::vector{me.getChip(), me.getBonusCollectTimes(), me.getNextBonusTimestamp(), me.getLike()}),
                  (std::vector{5, 2, 8, 9}))
            << list;
    }
    // Level 3 came with the second list and has to survive the third, whose profile is null.
    EXPECT_EQ(me.getLevel(), 3);
}

// The limit is exclusive: 5 seconds give no expiry time (0), 6 give kStartTime + 6. Adding INT_MAX
// to the start time would overflow an int, so the sum is capped at INT_MAX instead of wrapping to
// a time in the past.
TEST_F(Loading, OnlyAnOfferOfMoreThanFiveSecondsGetsAnExpiryTime) {
    for (const auto& [duration, expiry] : {std::pair{5, 0}, {6, int{kStartTime + 6}}, {INT_MAX, INT_MAX}}) {
        load(SceneId::Hall);
        server.reply(kHallList, R"({"specialOffer": {"durationTime": )" + std::to_string(duration) + "}}");
        EXPECT_EQ(currentAccount().getSpecialOfferExpireTime(), expiry) << duration;
    }
}

// settle() runs before the reply, so the scene has had time to finish everything else and a single
// step is enough once the list is in. The six numbers 0 to 5 differ for the same reason as in the
// hall list test: a mix-up of fields must be seen.
TEST_F(Loading, TheArenaHallWaitsForItsList) {
    load(SceneId::ArenaHall);
    settle();
    server.reply("user/pvpMachineList", R"({"list": [{"id": 2002, "lock": 0, "unlockLevel": 1, "entryPrice": 2,
        "currentLeagueRanking": 3, "lastLeagueRanking": 4, "lastLeagueAwardId": 5, "lastLeagueAwardName": "Gold"}]})");
    step();
    EXPECT_TRUE(shows("the arena hall"));
    const auto slot = data().getArenaSlots().at(0);
    EXPECT_EQ(std::tuple(slot->getSlotId(), slot->getLastLeagueAwardName()),
              std::tuple(SceneId::ArenaAllUpSlot, "Gold"));
    EXPECT_EQ(
        (std::vector{slot->getLock(), slot->getUnlockLevel(), slot->getEntryPrice(), slot->getCurrentLeagueRanking(),
                     slot->getLastLeagueRanking(), slot->getLastLeagueAwardId()}),
        (std::vector{0, 1, 2, 3, 4, 5}));
}

// Ids are compared as text, so "01001" does not match 1001, and the first element that does match
// wins over the later one. Within it, an entry counts when preload is exactly "1"; a picture that
// is missing, a type without a preloader here and an entry with neither type nor name must not
// stop the ones around them or the loading itself.
TEST_F(Loading, PreloadsWhatTheFirstMatchingConfigMarksAndGetsPastBadEntries) {
    writeManifest(R"(<all>
        <a id="01001"><f type="png" preload="1">padded.png</f></a>
        <b id="1001">
            <f type="png" preload="1">missing.png</f>
            <f type="pvr" preload="1">ChipsHalo.pvr.ccz</f>
            <f type="armature" preload="1">hechengzhuangtai.xml</f>
            <f type="sound" preload="1">other.mp3</f>
            <f preload="1"/>
            <f type="png" preload="true">unmarked.png</f>
            <f type="png">unmarked.png</f>
        </b>
        <c id="1001"><f type="png" preload="1">second.png</f></c>
    </all>)");
    expectBadResource("missing.png"); // Asking for any other of these pictures would fail the test.
    load(SceneId::ClassicSlot);
    EXPECT_TRUE(shows("Loading..."));
    settle();
    EXPECT_TRUE(shows("the machine"));
    EXPECT_NE(Skeleton::find("hechengzhuangtai/asd64712"), nullptr);
    // A second reference besides the cache's means that the pvr entry brought in the sprite sheet
    // too, not just the texture.
    EXPECT_EQ(textureCache().get("ChipsHalo.pvr.ccz")->referenceCount(), 2) << "held by the cache and by its sheet";
}

// The closing tag of the root is missing, although the entry before it is complete and matches.
// Nothing may be taken from such a file: a request for missing.png would fail the test, as it is
// not announced here.
TEST_F(Loading, AMalformedManifestPreloadsNothing) {
    writeManifest(R"(<all><a id="1001"><f type="png" preload="1">missing.png</f></a>)");
    load(SceneId::ClassicSlot);
    step();
    EXPECT_TRUE(logged("XML_FAILED"));
    EXPECT_TRUE(shows("the machine"));
}

TEST_F(Loading, APurgeDropsEvenWhatOnlyAnAnimationHeldButSparesTheBackdrop) {
    writeManifest("<all/>");
    frameCache().addSheet("ChipsHalo.plist");
    // The animation's frame holds the texture, so clearing the texture and frame caches alone
    // would not free it. The returned animation is ignored and the textures are watched through
    // weak pointers, so that the test itself keeps nothing alive.
    std::ignore = animationCache().get("halo", [] { return Animation{{textureCache().frame("ChipsHalo.pvr.ccz")}}; });
    const Weak<Texture> halo = textureCache().get("ChipsHalo.pvr.ccz");
    const Weak<Texture> backdrop = textureCache().get("loading-bg.png");

    load(SceneId::ClassicSlot);
    settle();
    // A load without purge leaves the caches as they are, even on the way to another scene.
    EXPECT_TRUE(halo);
    load(SceneId::Hall, true);
    EXPECT_FALSE(halo);
    EXPECT_TRUE(backdrop);
}

// A dropped connection keeps the scene waiting while it connects again. On leaving, the connection
// stays open for the table, but the scene has to take itself off as delegate, or the manager would
// go on calling a scene that is gone.
TEST_F(Loading, ATableWaitsForItsConnectionAndThenLeavesItToTheManager) {
    load(SceneId::ArenaClassicSlot);
    settle();
    server.dropSocket();
    settle();
    EXPECT_TRUE(shows("Loading..."));
    server.acceptSocket();
    step();
    EXPECT_TRUE(shows("the table"));
    EXPECT_TRUE(WebSocketManager::getInstance()->isConnected());
    EXPECT_EQ(WebSocketManager::getInstance()->getSubDelegate(), nullptr);
}

// The player list replaces what was known before: the player announced by the first frame may not
// remain among the joined companions. The numeric id 8 is kept as the text "8".
TEST_F(Loading, AJoinReplySeatsTheCompanions) {
    load(SceneId::ArenaClassicSlot);
    server.acceptSocket();
    server.sendFrame(R"({"retCode": 1002, "detail": {"joinPlayer": {"id": 1}}})");
    server.sendFrame(R"({"retCode": 1001, "detail": {"playerList": [{"id": 8, "index": 3}]}})");
    EXPECT_TRUE(data().getSlotJoinedCompanions().empty());
    EXPECT_EQ(data().getSlotCompanions().at(0)->getId(), "8");
}

// Closes are counted over the whole loading, and an opened connection does not reset the count.
// The first close comes after an accepted connection, and the loop adds three: closes 1 to 3 each
// lead to a new socket, the fourth to the message, which makes 1 + 3 = 4 sockets.
TEST_F(Loading, TheFourthCloseGivesUpAlsoWhenTheConnectionsHadOpened) {
    load(SceneId::ArenaClassicSlot);
    server.acceptSocket();
    server.closeSocket();
    settle();
    for (int reconnection = 0; reconnection < 3; ++reconnection) {
        EXPECT_FALSE(shows("NETWORK ERROR"));
        server.dropSocket();
        settle();
    }
    EXPECT_EQ(server.socketCount(), 4);
    EXPECT_TRUE(shows("Unable to join the slot game."));
    choose("OK");
    EXPECT_TRUE(shows("the arena hall"));
}

// The space makes the host unusable, so the failure comes from setting up the connection rather
// than from a close. It must end in the same message, shown once and not once per attempt.
TEST_F(Loading, AConnectionThatCannotBeSetUpGivesUpToo) {
    setServerAddress({.baseUrl = "http://no host/", .host = "no host"});
    load(SceneId::ArenaClassicSlot);
    settle();
    EXPECT_EQ(count("Unable to join the slot game."), 1);
    choose("OK");
    EXPECT_TRUE(shows("the arena hall"));
}

TEST_F(Loading, AServerErrorOffersANewConnectionOrTheWayBack) {
    const auto refuse = [this] {
        server.postSocketEvent({SocketEvent::Kind::Opened});
        server.sendFrame(R"({"retCode": 1011, "retMessage": "Full."})");
        settle();
        EXPECT_TRUE(shows("Full."));
    };
    load(SceneId::ArenaClassicSlot);
    refuse();
    choose("RETRY");
    EXPECT_EQ(server.socketCount(), 2);
    refuse();
    choose("QUIT");
    EXPECT_TRUE(shows("the arena hall"));
    // Leaving closes the socket, and that close must not be taken for a lost connection: the count
    // stays at 2.
    EXPECT_FALSE(server.isSocketOpen());
    EXPECT_EQ(server.socketCount(), 2);
}

// An open question outranks a good connection. The reconnection succeeds behind the message, yet
// the table may not appear before the player has answered; RETRY then starts a connection of its
// own, which has to be accepted too.
TEST_F(Loading, AServerErrorHoldsTheLoadingUntilItIsAnswered) {
    load(SceneId::ArenaClassicSlot);
    server.acceptSocket();
    server.sendFrame(R"({"retCode": 1011, "retMessage": "Full."})");
    server.closeSocket();
    server.acceptSocket(); // The scene connects again by itself.
    settle();
    EXPECT_TRUE(shows("Full."));
    EXPECT_FALSE(shows("the table"));

    choose("RETRY");
    server.acceptSocket();
    step();
    EXPECT_TRUE(shows("the table"));
}

} // namespace
} // namespace lumora
