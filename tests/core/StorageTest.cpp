/*
 * These tests change accounts and settings through the game's managers and then read back what
 * reached `save.db`. Failures are provoked from outside, by locks taken on a second connection or
 * by rewriting the file's bytes. After a failed write, what the managers report in memory must
 * still agree with what is stored. The last test follows the sound switches from the player's
 * choice to the sounds and to the row in the database.
 */
#include <filesystem>

#include <sqlite3.h>

#include "core/platform/AudioManager.h"
#include "core/storage/DataBaseManager.h"
#include "core/storage/SettingManager.h"
#include "engine/io/Files.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

class Storage : public support::GameTest {
protected:
    void TearDown() override {
        // Closing a null connection does nothing in SQLite, so tests that never used the rival
        // need no check here.
        sqlite3_close(_rival);
        GameTest::TearDown();
    }

    /// Runs the statements on a second connection, which keeps whatever locks they take.
    void asRival(const char* statements) {
        // Opened at first use and then kept, because a later ROLLBACK must run on the same
        // connection that took the locks.
        if (!_rival) {
            ASSERT_EQ(sqlite3_open(path().c_str(), &_rival), SQLITE_OK);
        }
        ASSERT_EQ(sqlite3_exec(_rival, statements, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    static std::string path() { return engine::files().writableDirectory() + "save.db"; }
    static Account& stored() { return *DataManager::getInstance()->fetchAccount(true); }

    DataManager& data = *DataManager::getInstance();

private:
    sqlite3* _rival = nullptr;
};

TEST_F(Storage, KeepsTheAccountForItsOwnerAloneAndAsItWasGiven) {
    EXPECT_TRUE(stored().isEmpty());
    signIn();
    // The quote would end a text literal and the rest would run as a statement that empties the
    // table, if the token were pasted into the SQL. Read back unchanged, it also shows that quotes
    // and line breaks survive.
    const std::string hostile = "x'); DELETE FROM Account; --\n\"";
    data.updateAccountFbToken(hostile);
    data.init(); // As on a later start.

    EXPECT_EQ(stored().getId(), "7");
    EXPECT_EQ(stored().getFBToken(), hostile);
    // The balance is not stored with the account, so a restart begins at 0 chips until the server
    // tells the real number.
    EXPECT_EQ(stored().getChip(), 0);
    EXPECT_EQ(fs::status(path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    data.deleteAccount();
    EXPECT_TRUE(currentAccount().isEmpty());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(Storage, SwitchingAccountsLeavesNothingOfTheOldOne) {
    // Set to 0 because a fresh account has 1, so a leftover of the old account would show.
    signIn().setDailyBonusIsReceive(0);
    data.switchAccount("8", "other", "fb");

    EXPECT_EQ(currentAccount().getName(), "");
    EXPECT_EQ(currentAccount().getChip(), 0);
    EXPECT_EQ(currentAccount().getDailyBonusIsReceive(), 1);
    // Joins id, token and Facebook token to compare them at once: "8", "other" and "fb" give
    // "8otherfb".
    EXPECT_EQ(stored().getId() + stored().getToken() + stored().getFBToken(), "8otherfb");
}

TEST_F(Storage, AChangeThatWasNotCommittedIsNotReportedAsMade) {
    signIn();
    // BEGIN alone takes no lock, the SELECT takes a shared one, and the commit cannot get past it.
    // The exclusive lock already stops the update itself. Each obstacle therefore makes a
    // different step fail, which the expected log line tells apart.
    const std::pair<const char*, const char*> obstacles[]{
        {"BEGIN; SELECT * FROM Account", "comitTransaction commit failed"}, // A reader lets all but the commit pass.
        {"BEGIN EXCLUSIVE", "updateData failed"},
    };
    for (const auto& [obstacle, complaint] : obstacles) {
        asRival(obstacle);
        data.switchAccount("8", "other", "fb");
        // The lock has to go before the checks, since `stored()` could not read past an exclusive
        // one.
        asRival("ROLLBACK");

        EXPECT_TRUE(logged(complaint)) << complaint;
        EXPECT_EQ(currentAccount().getToken(), "t");
        EXPECT_EQ(stored().getToken(), "t");
    }
    data.updateAccountFbToken("fb");
    EXPECT_TRUE(stored().isFacebook()) << "a failure must leave no transaction open";
}

TEST_F(Storage, AReadOnlyDatabaseIsLoggedAndTheSwitchStays) {
    EXPECT_TRUE(SettingManager::getInstance()->isMusicOn());
    // Permissions do not hold root back, but a newer write version in the header holds everybody back.
    constexpr std::size_t kWriteVersion = 18;
    std::string bytes = *engine::readFile(path());
    // SQLite knows write versions 1 and 2. With 3 in this byte and the read version beside it
    // untouched, the file can still be read but not written.
    bytes[kWriteVersion] = 3;
    ASSERT_TRUE(engine::writeFileAtomically(path(), bytes));

    SettingManager::getInstance()->switchMusic(false);
    EXPECT_TRUE(logged("readonly"));
    // The failed write must not turn the switch in memory, or the game would differ from the file
    // until the next start.
    EXPECT_TRUE(SettingManager::getInstance()->isMusicOn());
}

TEST_F(Storage, AnUnreadableDatabaseIsSetAsideAndTheNextAccountKept) {
    const std::string garbage(4096, 'x');
    ASSERT_TRUE(engine::writeFileAtomically(path(), garbage));
    // The first name for a file set aside is already taken, so the new one must become
    // ".unreadable-2" and leave the older file as it was.
    ASSERT_TRUE(engine::writeFileAtomically(path() + ".unreadable", "set aside before"));
    launch();

    EXPECT_TRUE(waitUntil([] { return shows("login-guest.png"); }));
    EXPECT_TRUE(logged("is kept as " + path() + ".unreadable-2"));
    EXPECT_TRUE(engine::readFile(path() + ".unreadable-2") == garbage) << "the unreadable file is kept whole";
    EXPECT_EQ(engine::readFile(path() + ".unreadable"), "set aside before");
    EXPECT_TRUE(SettingManager::getInstance()->isEffectOn());

    signIn();
    data.init(); // As on the next start.
    EXPECT_EQ(stored().getId(), "7");
    EXPECT_FALSE(logged("failed"));
}

TEST_F(Storage, TheSoundObeysTheStoredSwitches) {
    AudioManager& audio = *AudioManager::getInstance();
    // Two loops of the same sound are started, and switching the effects off must end both. An
    // effect asked for after that yields the id 0.
    audio.playEffect("sound-chipfly.mp3", true);
    audio.playEffect("sound-chipfly.mp3", true);
    audio.switchEffect(false);
    audio.switchMusic(false);
    EXPECT_TRUE(sounds.loops().empty());
    EXPECT_EQ(audio.playEffect("sound-spin.mp3", false), 0U);

    // With the music off nothing plays, but the name is remembered: switching it on starts this
    // piece without another call.
    audio.playBackgroundMusic("bgm-slot-01.mp3", true);
    EXPECT_EQ(sounds.music(), "");
    audio.switchMusic(true);
    EXPECT_EQ(sounds.music(), "bgm-slot-01.mp3");

    const DataBaseManager::Row expected{{"id", "1"}, {"music", "1"}, {"effect", "0"}};
    EXPECT_EQ(DataBaseManager::getInstance()->queryData("SELECT * FROM Setting"), std::vector{expected});
}

} // namespace
} // namespace lumora
