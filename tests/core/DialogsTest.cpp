/*
 * Checks message boxes and toasts on an otherwise empty screen. A button in the corner lies below
 * them and counts the taps that reach it, which shows whether touches are held back. The waits
 * give boxes time to open or close before they are measured or tapped.
 */
#include "app/AppDelegate.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Toasts.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

using namespace engine;

class Dialogs : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        screen = show(make<Layer>());
        screen->add(makeButton("spin.png", [this] { ++tapsBelow; }), kCorner);
    }

    // Outside the boxes, and the place of the button below them.
    static constexpr Vec2 kCorner{60, 60};
    Node* screen = nullptr;
    int tapsBelow = 0;
};

TEST_F(Dialogs, AButtonIsAsWideAsItsLabelAsksOrAsItsReference) {
    const auto widthOf = [](const char* label) { return find(label)->width(); };
    DialogLayer* box = screen->add(DialogLayer::create());
    box->setLBtn("RETRY", {});
    box->setRBtn("CANCEL", {});
    wait(0.4s);
    EXPECT_EQ(widthOf("RETRY"), 128);
    EXPECT_EQ(widthOf("CANCEL"), 160);
    EXPECT_NEAR(locate("RETRY").x, 570 - 130, 0.01);

    box = screen->add(DialogLayer::create());
    box->setMBtn("CONTINUE", {});
    box->setLBtn("NO", {});
    wait(0.4s);
    // Beside CONTINUE, the short label NO gets a width of 192. Without a middle button each went
    // by its own label: 128 and 160.
    EXPECT_EQ(widthOf("NO"), 192);
}

TEST_F(Dialogs, OnlyABoxThatAllowsItClosesOnATouchOutsideAndThenOnce) {
    int closings = 0;
    DialogLayer* box = showMessageBox(*screen, {.title = "INFO", .text = "Hello"});
    box->onClose([&] { ++closings; });
    wait(0.4s);
    // Not allowed yet, so this tap must not close the box, nor must the one on its own text after
    // closing is allowed.
    tap(kCorner);
    box->setCloseOnTouched(true);
    tap("Hello");
    wait(0.2s);
    EXPECT_TRUE(shows("Hello"));

    tap(kCorner);
    // Comes while the box is already closing. It must neither report a second closing nor fall
    // through to the button.
    tap(kCorner);
    wait(0.2s);
    EXPECT_FALSE(shows("Hello"));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(Dialogs, AToastBlocksTouchesForItsTwoSecondsWhichTheBackgroundHolds) {
    showToast(*screen, "Hello");
    wait(2s);
    startApplication().onBackground();
    // These 10 s must not count. The toast has used its 2 s before them and still blocks the tap,
    // and it goes within the next 0.15 s.
    wait(10s);
    startApplication().onForeground();
    tap(kCorner);
    EXPECT_TRUE(shows("Hello"));
    EXPECT_EQ(tapsBelow, 0);

    wait(0.15s);
    tap(kCorner);
    EXPECT_EQ(tapsBelow, 1);
}

} // namespace
} // namespace lumora
