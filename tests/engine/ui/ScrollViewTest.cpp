/*
 * These tests drive a page view, whose first page holds a vertical list, with simulated fingers
 * and check where pages and rows come to rest. The fixture builds the views and notes page turns,
 * and its rows and pages record their own touches and drawing. Much depends on speed: pull() stops
 * before letting go, so distance alone decides, while drag() lets go in motion. Vertical
 * coordinates grow upwards, so a finger moving up scrolls the list towards its later rows.
 */
#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "support/EngineTest.h"

using namespace engine;
using enum TouchPhase;

namespace {

constexpr Size kViewSize{400, 300};
constexpr Vec2 kCorner{300, 200};
constexpr Vec2 kMiddle = kCorner + kViewSize.center();

using Phases = std::vector<TouchPhase>;

/// Notes how its touches begin and end, and whether it is drawn.
class Row final : public Widget {
public:
    explicit Row(Size size) {
        setSize(size);
        setTouchable(true);
        // Moves are left out, so the tests can compare whole sequences without knowing how many
        // moves a drag sends.
        onTouch([this](TouchPhase phase) { phase == Moved ? void() : phases.push_back(phase); });
    }

    Phases phases;
    // Drawing sets it and nothing here clears it, so a test that wants to look at one frame has to
    // reset it first.
    bool wasDrawn = false;

private:
    void draw(Renderer& /*renderer*/, const DrawState& /*state*/) override { wasDrawn = true; }
};

/// Three pages, the first of which holds a list of twenty rows, 50 apart.
class ScrollViews : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = show(make<PageView>());
        view->setPosition(kCorner);
        view->setSize(kViewSize);
        view->onPageTurned([this] { turns.push_back(view->currentPage()); });
        for (int page = 0; page < 3; ++page) {
            // The pages are made without a size, as the page view gives them its own.
            view->addPage(pages.emplace_back(make<Row>(Size())));
        }
        list = pages[0]->add(make<ListView>());
        list->setSize(kViewSize);
        list->setItemGap(10);
        // The rows come to 20 * 40 + 19 * 10 = 990, so the list can scroll by 990 - 300 = 690.
        for (int row = 0; row < 20; ++row) {
            list->addItem(rows.emplace_back(make<Row>(Size(400, 40))));
        }
    }

    /// Comes to a stop before it lets go.
    void pull(Vec2 way) {
        press(kMiddle);
        moveFinger(kMiddle + way);
        // The pause takes the speed out of the finger. The second after the release is for the
        // page or list to settle.
        wait(0.5s);
        release();
        wait(1s);
    }

    // How far the first row's top has risen above the top of the list, 0 at the start.
    float scrolled() const { return rows[0]->top() - kViewSize.height; }

    void expectAtRestOn(int page) {
        EXPECT_EQ(view->currentPage(), page);
        EXPECT_EQ(pages[page]->frame(), Rect({}, kViewSize));
    }

    PageView* view = nullptr;
    ListView* list = nullptr;
    std::vector<Row*> pages;
    std::vector<Row*> rows;
    std::vector<int> turns;
};

TEST_F(ScrollViews, ADragTurnsOnePageOrFallsBack) {
    // Horizontal way of each pull and the page it should end on, one after the other from page 0.
    // 30 falls back and 100 is enough, 350 still turns only one page, and there is nothing before
    // the first page or after the last.
    const std::pair<int, int> waysAndPages[] = {{300, 0}, {-30, 0}, {-100, 1}, {30, 1}, {-350, 2}, {-350, 2}, {100, 1}};
    for (const auto& [way, page] : waysAndPages) {
        SCOPED_TRACE(way);
        pull({way, 0});
        expectAtRestOn(page);
        // A pull that falls back is reported too, with the page it returns to. The exchange
        // empties the list for the next pull.
        EXPECT_EQ(std::exchange(turns, {}), std::vector{page});
    }
    drag(kMiddle, kMiddle - Vec2(50, 0)); // Too short, but for its speed.
    wait(1s);
    expectAtRestOn(2);
}

TEST_F(ScrollViews, TurnsFromCodeAreReportedOnArrivalAndYieldToTheFinger) {
    view->scrollToPage(1);
    // Three frames in, the first turn is still under way when the second call redirects it. Pages
    // 3 and -1 do not exist and change nothing.
    step(3);
    view->scrollToPage(2);
    view->scrollToPage(3);
    view->scrollToPage(-1);
    // currentPage() names the target at once, while the callback waits for arrival. The tap on the
    // moving view does not strand it, and page 1 is never reported.
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_TRUE(turns.empty());
    tap(kMiddle);
    wait(1s);
    expectAtRestOn(2);
    EXPECT_EQ(turns, std::vector{2});

    press(kMiddle);
    moveFinger(kMiddle + Vec2(20, 0));
    // With a finger holding the page, the call is ignored: a second later the page is still where
    // the finger put it, 20 to the right.
    view->scrollToPage(0);
    wait(1s);
    EXPECT_EQ(pages[2]->left(), 20);
}

TEST_F(ScrollViews, NoInterruptionLeavesAPageHalfTurned) {
    // Hiding the view comes last because nothing shows it again, and a hidden view would get no
    // further press. The first one destroys the rows, so the test must not use them afterwards.
    const std::function<void()> interruptions[] = {
        [&] { list->removeItems(); },
        [&] { director().touch(Canceled, {}); },
        [&] { view->parent()->add(view); },
        [&] { view->setVisible(false); },
    };
    for (const auto& interrupt : interruptions) {
        press(kMiddle + Vec2(0, 20));
        moveFinger(kMiddle + Vec2(-130, 20));
        interrupt();
        release();
        wait(1s);
        // Which page wins is left open, as it depends on the interruption. It only has to lie
        // squarely in view.
        expectAtRestOn(view->currentPage());
        view->scrollToPage(0);
        wait(1s);
        expectAtRestOn(0);
    }
}

TEST_F(ScrollViews, TheFirstDirectionDecidesBetweenTapListAndPage) {
    // 30 above the middle is 120 below the list's top, the centre of rows[2], which spans 100 to
    // 140.
    const Vec2 start = kMiddle + Vec2(0, 30);
    drag(start, start + Vec2(4, 4));
    EXPECT_EQ(rows[2]->phases, (Phases{Began, Ended}));

    press(start);
    // Mostly vertical, so the list takes the finger and the row's touch is cancelled. The long way
    // sideways that follows no longer counts, and the list just follows the 50 upwards.
    moveFinger(start + Vec2(-5, 20));
    moveFinger(start + Vec2(-200, 50));
    wait(0.5s);
    release();
    wait(1s);
    EXPECT_EQ(rows[2]->phases, (Phases{Began, Ended, Began, Canceled}));
    EXPECT_EQ(scrolled(), 50);
    EXPECT_TRUE(turns.empty());

    // With the list scrolled by 50 the same point lies 170 down, on rows[3]. This drag is mostly
    // sideways, so the page turns and the list stays at 50.
    drag(start, start + Vec2(-200, 60));
    wait(1s);
    EXPECT_EQ(rows[3]->phases, (Phases{Began, Canceled}));
    EXPECT_EQ(scrolled(), 50);
    expectAtRestOn(1);
}

TEST_F(ScrollViews, AListCoastsUntilItIsTouchedAndStopsAtItsEnds) {
    for (Row* row : rows) {
        row->setTouchable(false);
    }
    drag(kMiddle, kMiddle + Vec2(0, 100));
    step(5);
    // More than the finger's own 100, so the list went on by itself after the release.
    EXPECT_GT(scrolled(), 120);
    tap(kMiddle);
    const float caught = scrolled();
    wait(1s);
    EXPECT_NEAR(scrolled(), caught, 1);

    pull({0, 2000});
    // At the far end the last row rests on the lower edge of the list, however far the finger
    // went.
    EXPECT_EQ(rows.back()->bottom(), 0);
    pull({0, -2000});
    EXPECT_EQ(scrolled(), 0);

    drag(kMiddle, kMiddle + Vec2(0, 100));
    // The list is still coasting when its contents change. A single row is shorter than the list,
    // so it has to end at the top and not where the movement would have led.
    list->removeItems();
    Row* only = make<Row>(Size(400, 40));
    list->addItem(only);
    wait(1s);
    EXPECT_EQ(only->top(), kViewSize.height);
}

TEST_F(ScrollViews, WhatIsOutOfSightIsNeitherDrawnNorTouched) {
    pull({0, 20});
    for (Row* row : rows) {
        row->wasDrawn = false;
    }
    director().draw();
    // Scrolled by 20, the list shows the stretch from 20 to 320. Rows 0 to 6 touch it, the first
    // and the last of them only in part.
    EXPECT_EQ(std::ranges::count(rows, true, &Row::wasDrawn), 7);
    EXPECT_FALSE(pages[1]->wasDrawn);

    tap(kCorner + Vec2(200, 310)); // The part of the first row that has left the list.
    // The middle of the second page, which lies one view width to the right.
    tap(kMiddle + Vec2(400, 0));
    EXPECT_EQ(rows[0]->phases, Phases{});
    EXPECT_EQ(pages[1]->phases, Phases{});
    // 290 is inside both the list and the first row, which now spans 280 to 320. Its visible part
    // still takes taps.
    tap(kCorner + Vec2(200, 290));
    EXPECT_EQ(rows[0]->phases, (Phases{Began, Ended}));
}

} // namespace
