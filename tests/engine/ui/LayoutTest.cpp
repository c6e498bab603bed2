/*
 * These tests write layout JSON, load it through Layout::fromFile and check the node tree that
 * comes out: its geometry, its timeline, and what is left when the file is corrupt or absent. Most
 * go through load(), which writes the file, reads it and shows the result, so lookups, taps and
 * steps then work on a live scene. A file name that has been loaded once is not read again, so
 * tests with different contents need different names. The last test loads the installed layouts
 * instead of written ones.
 */
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Layouts : public support::EngineTest {
protected:
    // Writes before it reads, since fromFile takes only the name. Within a test, a second call
    // with the same name but other contents would still give the first layout.
    Layout* load(std::string_view json, const std::string& file = "test.csb") {
        writeResource(file, json);
        return show(Layout::fromFile(file));
    }
};

TEST_F(Layouts, BuildEveryTypeOfNode) {
    writePicture("lit.png", 30, 20);
    writePicture("dim.png", 30, 20);
    Layout* layout = load(R"({"root": {"children": [
        {"type": "sprite", "name": "star", "image": "lit.png", "position": [5, 6], "anchor": [0, 1], "scale": [2, 3],
         "rotation": 45, "opacity": 9, "color": [1, 2, 3], "visible": false, "z": -1},
        {"type": "image", "name": "dot", "image": "lit.png", "dimImage": "dim.png", "touchable": true, "scale": 2},
        {"type": "button", "name": "ok", "image": "lit.png", "size": [200, 50], "insets": [5, 5, 10, 10],
         "title": "OK", "font": "fonts/tahomabd.ttf", "fontSize": 20, "titleColor": [9, 8, 7]},
        {"type": "text", "name": "note", "text": "Much too wide", "font": "fonts/tahomabd.ttf", "maxWidth": 50},
        {"type": "textField", "name": "field", "position": [500, 500], "size": [200, 50], "placeholder": "Name",
         "font": "fonts/tahomabd.ttf", "maxLength": 2},
        {"type": "pageView", "name": "pages", "size": [300, 200], "children": [
            {"type": "panel"},
            {"type": "panel", "name": "second", "children": [{"type": "listView", "name": "ok", "size": [90, 80]}]}]}
    ]}})");

    const auto* star = layout->get<Sprite>("star");
    // The frame is position less anchor times size: y is 6 - 1 * 20 = -14. Scale and rotation
    // leave it alone.
    EXPECT_EQ(star->frame(), Rect(5, -14, 30, 20));
    EXPECT_EQ(std::tuple(star->scale(), star->rotation(), star->opacity(), star->color(), star->isVisible(), star->z()),
              std::tuple(Vec2(2, 3), 45, 9, Color{1, 2, 3}, false, -1));

    // A single number as scale counts for both axes, and dimImage shows only once the widget is no
    // longer bright.
    auto* dot = layout->get<ImageWidget>("dot");
    dot->setBright(false);
    EXPECT_EQ(std::tuple(dot->picture(), dot->isTouchable(), dot->scale()), std::tuple("dim.png", true, Vec2(2, 2)));

    const auto* ok = layout->get<Button>("ok");
    // Without a position or anchor the button is centred on the origin: half of 200 by 50 lies to
    // the left and below. Its title sits at the middle in the button's own coordinates, (100, 25).
    EXPECT_EQ(ok->frame(), Rect(-100, -25, 200, 50));
    EXPECT_EQ(std::tuple(ok->title()->position(), ok->title()->height(), ok->title()->color()),
              std::tuple(Vec2(100, 25), 24, Color{9, 8, 7}));
    EXPECT_EQ(layout->get<Label>("note")->width(), 50);

    // The placeholder is the text on screen, so tapping it finds the field and starts the editing.
    // Of the three letters typed, maxLength lets two in.
    tap("Name");
    type("abc");
    EXPECT_EQ(layout->get<TextField>("field")->text(), "ab");

    auto* pages = layout->get<PageView>("pages");
    EXPECT_EQ(pages->pageCount(), 2);
    // The panels give no size. A page takes that of its page view, and the second one starts one
    // width, 300, to the right.
    EXPECT_EQ(layout->get<Widget>("second")->frame(), Rect(300, 0, 300, 200));
    // The name "ok" also belongs to the button above, so the search has to start at the page view.
    EXPECT_EQ(layout->get<ListView>("ok", pages)->size(), Size(90, 80));
}

TEST_F(Layouts, PlayTheirOwnTimelineOnceOrLooped) {
    // Each key is a pair of frame and value. The x track starts only at frame 10, the opacity
    // track at frame 0.
    Layout* layout = load(R"({"root": {"children": [{"name": "glow"}]}, "timeline": [
        {"node": "glow", "property": "x", "keys": [[10, 100], [20, 200], [40, 0]]},
        {"node": "glow", "property": "opacity", "keys": [[0, 0], [60, 240]]}]})");
    // If the twin were read from disk it would now be corrupt, so it has to come from what the
    // first load kept.
    writeResource("test.csb", "Not read again");
    const Layout* twin = layout->add(Layout::fromFile("test.csb"));
    const Node* glow = layout->child("glow");

    int endings = 0;
    layout->playOnce(0, 60, [&] { ++endings; });
    // Before its first key a track holds that key's value, so x is 100 at frame 0.
    EXPECT_EQ(glow->x(), 100);
    step(15);
    // Frame 15 lies halfway between the keys at 10 and 20, hence 150. Opacity is 15 / 60 * 240 =
    // 60, while the twin, which is not playing, keeps its full 255.
    EXPECT_NEAR(glow->x(), 150, 0.01);
    EXPECT_EQ(glow->opacity(), 60);
    EXPECT_EQ(twin->child("glow")->opacity(), 255);
    step(44);
    // 15 + 44 steps make 59. The callback belongs to the 60th.
    EXPECT_EQ(endings, 0);
    step();
    EXPECT_EQ(endings, 1);

    // Starting the loop replaces this run before it ends, so its callback is dropped and the count
    // stays at 1.
    layout->playOnce(0, 5, [&] { ++endings; });
    layout->playLooped(20, 40);
    step(45);
    // The loop is 20 frames long. 45 steps go round twice and 5 further, to frame 25, where x has
    // fallen a quarter of the way from 200 to 0.
    EXPECT_NEAR(glow->x(), 150, 0.01);
    EXPECT_EQ(endings, 1);

    layout->removeChildren();
    step(2); // The tracks outlive their node.
}

TEST_F(Layouts, CorruptFilesAreReportedAndDoNoHarm) {
    // Well-formed JSON whose only oddity is its depth: 50,000 objects, each within the children of
    // the one before.
    std::string deep;
    for (int depth = 0; depth < 50'000; ++depth) {
        deep += R"({"children": [)";
    }
    for (int depth = 0; depth < 50'000; ++depth) {
        deep += "]}";
    }
    // In order: nothing, text cut short, a top level and a root of the wrong kind, children that
    // are no nodes, fields of wrong type or range, a track for an absent node, a track without
    // keys, and the deep nesting.
    const std::string contents[] = {
        "",
        R"({"root": {"children": [)",
        "[1]",
        R"({"root": 5})",
        R"({"root": {"children": [7, {"type": "hologram"}]}})",
        R"({"root": {"children": [{"type": "text", "text": 1, "fontSize": 1e300, "size": [1], "outline": []}]}})",
        R"({"root": {}, "timeline": [{"node": "gone", "property": "x", "keys": [[0, 1]]}]})",
        R"({"root": {"name": "a"}, "timeline": [{"node": "a", "property": "x", "keys": []}]})",
        R"({"root": )" + deep + "}",
    };
    for (std::size_t index = 0; index < std::size(contents); ++index) {
        // A name of its own for each, or the first contents would serve for them all.
        const std::string file = "corrupt-" + std::to_string(index) + ".csb";
        expectBadResource(file);
        // Even a corrupt file must give a layout that can be played, stepped and drawn, so the
        // result is used without a check.
        load(contents[index], file)->playLooped(0, 10);
        step();
        director().draw();
    }
}

TEST_F(Layouts, StandInsForMissingNodesCanBeUsed) {
    expectBadResource("missing.csb");
    Layout* layout = show(Layout::fromFile("missing.csb"));
    auto* label = layout->get<Label>("name");
    step();
    label->setText("Unseen");
    layout->get<Button>("ok")->setTitleText("Unseen");
    layout->get<PageView>("pages")->scrollToPage(0);
    layout->get<ListView>("list")->addItem(make<Widget>());
    EXPECT_EQ(layout->get<TextField>("field")->text(), "");
    EXPECT_TRUE(texts().empty());
}

TEST_F(Layouts, EveryBuiltLayoutLoadsWithoutComplaint) {
    std::vector<std::string> folders;
    std::vector<std::string> layouts;
    const auto root = installedResourceFolder("lumorastar");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_directory()) {
            // Layouts are loaded by bare file name, so every folder below the root has to become a
            // search path before the first load.
            folders.push_back(entry.path());
        } else if (entry.path().extension() == ".csb") {
            layouts.push_back(entry.path().filename());
        }
    }
    files().setSearchPaths(folders);
    // With no layouts found, the loop below would pass without testing anything.
    ASSERT_FALSE(layouts.empty());
    for (const std::string& file : layouts) {
        EXPECT_FALSE(Layout::fromFile(file)->children().empty()) << file;
    }
}

} // namespace
