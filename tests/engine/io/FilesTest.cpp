/*
 * Exercises the search for resources, atomic writing, user flags and property lists on real files
 * in the fixture's directories. The tests change the search paths, the resource root and the
 * writable directory, which are state of the one object behind files(), and then check that later
 * reads follow the change. A read that is meant to fail is announced with expectBadResource first.
 */
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/io/UserDefaults.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;
using FilesTest = support::EngineTest;

TEST_F(FilesTest, SearchesThePathsInOrderAndTheRootLast) {
    // Each file contains its own path, so what is read tells which copy was found. The folder
    // a/root is there to show that a folder does not hide the file of that name in the root.
    for (const char* name : {"all", "a/all", "b/all", "a/own", "root", "a/root/folder", "b/sheet", "a/other"}) {
        writeResource(name, name);
    }
    // The root is taken from the current search paths, so this must come before they are replaced.
    files().setResourceRoot(files().searchPaths().front());
    files().setSearchPaths({"b", "a"});
    EXPECT_EQ(files().readResource("all"), "b/all");
    EXPECT_EQ(files().readResource("root"), "root");
    // The plain name would give b/all, but "own" lies only in a, so the copy next to it wins.
    // "sheet" lies beside the copy found first, and nothing named so lies beside "other"; both of
    // those keep the plain name.
    EXPECT_EQ(files().readResource(files().nameBeside("all", "own")), "a/all");
    EXPECT_EQ(files().nameBeside("all", "sheet"), "all");
    EXPECT_EQ(files().nameBeside("other", "sheet"), "other");

    files().setSearchPaths({"a"});
    // The same name gave b/all a moment ago, so no earlier result may outlive a change of the
    // paths.
    EXPECT_EQ(files().readResource("all"), "a/all");
    EXPECT_EQ(files().find(""), "");
    expectBadResource("sheet");
    EXPECT_FALSE(files().readResource("sheet"));
}

TEST_F(FilesTest, WritesWholeFilesForTheOwnerAlone) {
    ASSERT_TRUE(files().setWritableDirectory(files().writableDirectory() + "new/folder"));
    const std::string folder = files().writableDirectory();
    const std::string path = folder + "avatar";
    // The length is given because the text would otherwise end at the zero byte.
    const std::string bytes("a\0b", 3);
    EXPECT_TRUE(writeFileAtomically(path, "a longer, older one"));
    // The new content is shorter than the old, so any rest of the old file would show.
    EXPECT_TRUE(writeFileAtomically(path, bytes));
    EXPECT_EQ(files().readResource(path), bytes);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(files().setWritableDirectory(path));

    removeFile(path);
    EXPECT_EQ(files().find(path), "");
    EXPECT_FALSE(writeFileAtomically(folder, "not over a folder"));
    EXPECT_TRUE(fs::is_empty(folder)) << "no draft stays behind";
}

TEST_F(FilesTest, UserFlagsLiveInTheWritableDirectory) {
    setUserFlag("help-showed", true);
    // "help" is the beginning of "help-showed", so clearing it must not take the longer flag
    // along.
    setUserFlag("help", true);
    setUserFlag("help", false);
    EXPECT_TRUE(userFlag("help-showed"));
    EXPECT_FALSE(userFlag("help"));
    ASSERT_TRUE(files().setWritableDirectory(files().writableDirectory() + "other"));
    EXPECT_FALSE(userFlag("help-showed"));
}

TEST_F(FilesTest, APropertyListFallsBackForWhatIsMissingOrOfAnotherType) {
    writeResource("good.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>name</key><string>a &amp; b</string> <key>rate</key><real>-1.5</real> <key>on</key><true/>
        <key>wild</key><real>nan</real>
        <key>frames</key><dict><key>odd</key><false/> <key>one</key><dict><key>x</key><integer>7</integer></dict></dict>
        <key>last</key></dict></plist>)");
    const auto list = PropertyList::fromResource("good.plist").value();
    EXPECT_EQ(list.text("name"), "a & b");
    EXPECT_EQ(list.number("rate"), -1.5f);
    EXPECT_TRUE(list.flag("on"));
    // In turn: a string, a number that is not finite, a key without a value, and no key at all.
    for (const char* key : {"name", "wild", "last", "absent"}) {
        EXPECT_EQ(list.number(key, 3), 3) << key;
    }
    // The list is a temporary that is gone after this line, so the dictionaries must not depend on
    // it. "odd" holds a flag instead of a dictionary and is left out, which leaves one entry.
    const auto frames = PropertyList::fromResource("good.plist")->dictionaries("frames");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].second.number("x"), 7);

    writeResource("cut.plist", "<plist><dict><key>a</key>");
    expectBadResource("cut.plist");
    EXPECT_FALSE(PropertyList::fromResource("cut.plist"));
}
