/*
 * Drives the account card, the rename dialog and a stranger's card against a server whose replies
 * the test hands out itself, so each test decides when an answer lands. A test opens a dialog,
 * presses or types by caption or node name, compares the request body, answers the endpoint, and
 * then reads the account and the screen.
 */
#include "core/platform/CommonHelper.h"
#include "engine/io/Files.h"
#include "engine/platform/View.h"
#include "hall/ServiceTest.h"
#include "hall/profile/AccountDialogLayer.h"
#include "hall/profile/ProfileDialogLayer.h"

namespace lumora {
namespace {

using namespace engine;

constexpr const char* kRename = "user/rename";
constexpr const char* kLike = "user/like";
constexpr const char* kReport = "user/report";
constexpr const char* kPlaceholder = "head-2.png";

// Each byte is 255, so pictures differ by their size alone: 200 x 100 in the avatar file can only
// be the own picture, as the stranger's is 70 x 70.
std::string picture(int width, int height) {
    const auto bytes = static_cast<std::size_t>(width * height * Image::kBytesPerPixel);
    return Image{width, height, std::vector<std::uint8_t>(bytes, 255)}.encodePng(Image::Channels::Rgba);
}

class Profile : public ServiceTest {
protected:
    // Returns the card's own player, so that a test sees what the card writes to it. The id ends
    // the picture's address, which is how replies find it.
    Player* openStranger(const std::string& id) {
        Player* player = Player::create();
        player->setId(id);
        player->setName("Stranger");
        player->setLevel(12);
        player->setChip(2'500'000);
        player->setCoin(12'000);
        player->setLike(3);
        player->setAvatar("http://pictures/" + id);
        return open(ProfileDialogLayer::createWithPlayer(player))->getPlayer();
    }

    // Leaves the dialog open with the keyboard up and nothing sent. The field has to be chosen
    // before type().
    void typeNewName(std::string_view name) {
        open(AccountDialogLayer::create());
        choose("RENAME");
        choose("renameText");
        type(name);
    }
};

TEST_F(Profile, OnlyTheOwnPictureIsCachedAndThenNotDownloadedAgain) {
    currentAccount().setAvatar("http://pictures/own");
    openStranger("8");
    open(AccountDialogLayer::create());

    server.replyRaw("pictures/8", picture(70, 70));
    // Only the own picture is still outstanding, and the stranger's must not have reached the
    // avatar file.
    EXPECT_EQ(count(kPlaceholder), 1);
    EXPECT_FALSE(readFile(CommonHelper::getAvatarFilePath()));

    server.replyRaw("pictures/own", picture(200, 100));
    EXPECT_EQ(Image::measure(readFile(CommonHelper::getAvatarFilePath()).value_or("")), Size(200, 100));
    open(AccountDialogLayer::create());
    EXPECT_FALSE(shows(kPlaceholder));
    EXPECT_EQ(server.sentCount("pictures/own"), 1);
}

TEST_F(Profile, ANewNameIsSentAsTypedAndShownOnTheCard) {
    typeNewName("A&b=ç +");
    EXPECT_FALSE(shows("PROFILE"));
    choose("renameBtn");
    EXPECT_FALSE(director().view()->isKeyboardOpen());
    // Unescaped, & and = would split the form field and + would read as a space.
    EXPECT_EQ(server.pending(kRename).body, "token=t&name=A%26b%3D%C3%A7+%2B");

    // The reply names somebody else to show that the typed name is the one kept.
    server.reply(kRename, R"({"name":"another"})");
    settle();
    EXPECT_EQ(currentAccount().getName(), "A&b=ç +");
    EXPECT_TRUE(shows("Rename success~") && shows("PROFILE") && shows("A&b=ç +"));
    EXPECT_FALSE(shows("renameText"));
}

TEST_F(Profile, WhatIsTypedWhileTheServerDecidesDoesNotBecomeTheName) {
    currentAccount().setAvatar("http://pictures/own");
    typeNewName("Ann");
    choose("renameBtn");
    server.fail("pictures/own", 404); // Takes the loading toast away.
    choose("renameText");
    type("ie");
    ASSERT_TRUE(shows("Annie"));

    server.reply(kRename);
    settle();
    // The request had left with Ann, so the letters added since do not count.
    EXPECT_EQ(currentAccount().getName(), "Ann");
    EXPECT_TRUE(shows("Ann"));
}

TEST_F(Profile, TheRenameDialogMakesRoomForTheKeyboardAndIsLeftOnlyByItsButtons) {
    typeNewName("Ann");
    const float raised = locate("renameText").y;
    // This tap only puts the keyboard away: the dialog sinks by 180 and stays.
    tapOutside();
    EXPECT_NEAR(raised - locate("renameText").y, 180, 0.01);

    choose("cancelBtn");
    EXPECT_TRUE(shows("PROFILE") && shows("Tester"));
    EXPECT_EQ(server.sentCount(kRename), 0);
}

TEST_F(Profile, EachLikeIsSentAndTheCountIsTheServers) {
    const Player* player = openStranger("8");
    EXPECT_TRUE(shows("Stranger") && shows("12") && shows("2.500M") && shows("12K") && shows("3"));
    tap("Like");
    tap("Like");
    EXPECT_EQ(server.pending(kLike).body, "token=t&likeUserId=8");

    // Counting taps would give 3 + 2 = 5, so 41 can only come from the last reply.
    server.reply(kLike, R"({"likeCount":40})");
    server.reply(kLike, R"({"likeCount":41})");
    settle();
    EXPECT_EQ(player->getLike(), 41);
    ASSERT_TRUE(shows("41"));
    EXPECT_EQ(find("41")->scale(), Vec2(1, 1));
}

TEST_F(Profile, AReportIsSentOnlyAfterYes) {
    openStranger("8");
    choose("Report");
    EXPECT_FALSE(shows("PROFILE"));
    choose("NO");
    choose("Report");
    tapOutside();
    EXPECT_TRUE(shows("PROFILE"));
    EXPECT_EQ(server.sentCount(kReport), 0);

    choose("Report");
    choose("YES");
    EXPECT_EQ(server.pending(kReport).body, "token=t&reportedUserId=8");
    server.reply(kReport);
    settle();
    EXPECT_TRUE(shows("Report has been send."));
}

TEST_F(Profile, ACardIgnoresTheRepliesToTheCardBeforeIt) {
    openStranger("8");
    tap("Like");
    choose("Report");
    choose("YES");
    tapOutside();

    const Player* next = openStranger("9");
    server.reply(kLike, R"({"likeCount":40})");
    server.fail(kReport, 500);
    server.replyRaw("pictures/8", picture(70, 70));
    settle();
    // Each late answer would leave its mark on the new card: 40 likes, a RETRY box or a picture in
    // place of the placeholder.
    EXPECT_EQ(next->getLike(), 3);
    EXPECT_FALSE(shows("RETRY"));
    EXPECT_TRUE(shows(kPlaceholder));
}

} // namespace
} // namespace lumora
