/*
 * Checks that the switches of the settings card work and outlast it, and that logging out and a
 * canceled Facebook login end on the right screen. The tests press buttons, then read the recorded
 * sounds, the stored account and the counters of the Java side.
 */
#include "core/platform/AudioManager.h"
#include "hall/EntryTest.h"
#include "hall/settings/SettingDialogLayer.h"

namespace lumora {
namespace {

class SettingsCard : public EntryTest {
protected:
    // Runs a new scene each time, so a second call shows what a new card remembers of the choices
    // made on the first.
    void open(bool compact = false) {
        run(standIn("below"));
        rootLayer().add(SettingDialogLayer::create(compact), kDialogZ);
        settle();
    }

    // Finds the button by its place, since ON and OFF do not tell whose switch they are.
    void tapButtonBeside(std::string_view caption) {
        constexpr float kButtonColumn = kScreenSize.width / 2 + 90;
        tap({kButtonColumn, locate(caption).y});
        settle();
    }
};

TEST_F(SettingsCard, EachSwitchActsAtOnceAndIsRemembered) {
    constexpr const char* kTap = "sound-buttontap.mp3";
    AudioManager::getInstance()->playBackgroundMusic(kTap, true);
    open();
    tapButtonBeside("Music");
    EXPECT_EQ(sounds.music(), "");
    EXPECT_EQ(count("OFF"), 1);

    open(true);
    EXPECT_FALSE(shows("Facebook") || shows("Logout"));
    EXPECT_EQ(locate("off-btn.png").y, locate("Music").y);
    tapButtonBeside("Sound Effects");
    EXPECT_EQ(count("off-btn.png"), 2);
    sounds.clear();
    tapButtonBeside("Music");
    // The music asked for before the switch went off resumes by itself, while the tap stays silent
    // because effects are off.
    EXPECT_EQ(sounds.music(), kTap);
    EXPECT_EQ(sounds.played(kTap), 0);
    EXPECT_EQ(locate("ON").y, locate("Music").y);
}

TEST_F(SettingsCard, AGuestMayThinkAgainAndThenLogsOutWithoutFacebook) {
    signIn();
    open();
    choose("Logout");
    EXPECT_FALSE(shows("SETTINGS"));
    choose("CANCEL");
    EXPECT_EQ(storedAccount(), "7/t/");

    choose("Logout");
    choose("LOGOUT");
    EXPECT_TRUE(shows("login-guest.png"));
    EXPECT_EQ(storedAccount(), "//");
    EXPECT_EQ(java.facebookLogouts, 0);
}

TEST_F(SettingsCard, TheFacebookButtonOfAFacebookAccountLogsOutOfBoth) {
    signIn();
    DataManager::getInstance()->updateAccountFbToken("fb");
    open();
    EXPECT_FALSE(shows("Login"));
    tapButtonBeside("Facebook");
    choose("LOGOUT");
    EXPECT_TRUE(shows("login-guest.png"));
    EXPECT_EQ(java.facebookLogouts, 1);
}

TEST_F(SettingsCard, IsBackAfterACanceledFacebookLogin) {
    signIn();
    open();
    choose("Login");
    choose("LOGIN");
    EXPECT_EQ(java.facebookLogins, 1);
    // An empty answer stands for the canceled login.
    answerFacebook("");
    EXPECT_TRUE(shows("SETTINGS"));
    EXPECT_FALSE(shows("FACEBOOK"));
    tap({5, 5});
    settle();
    EXPECT_FALSE(shows("SETTINGS"));
}

} // namespace
} // namespace lumora
