/*
 * These tests press, drag and type on buttons and text fields, then compare the touch phases
 * heard, the events sent and the quads painted. The button fixture puts one button into a dialog
 * node, and the text field fixture builds on it, adding a field to the same dialog. What was heard
 * is taken out when it is read, so each expectation covers only what happened since the last one.
 * PaintRecorder stands in for the screen where colour, opacity or painted area matters.
 */
#include "engine/action/Tweens.h"
#include "engine/platform/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

using namespace engine;
using enum TouchPhase;

namespace {

constexpr std::string_view kFace = "fonts/tahomabd.ttf";
constexpr Vec2 kOnButton{200, 200};
constexpr Vec2 kOnField{200, 400};
constexpr Vec2 kElsewhere{600, 500};

using Phases = std::vector<TouchPhase>;

/// Notes what a frame would paint.
class PaintRecorder final : public Renderer {
public:
    // Renders at once, so a recorder is a snapshot of the node at the moment it is made. Later
    // changes need a new one.
    explicit PaintRecorder(Node& node) { node.render(*this, {}); }

    void drawQuad(const Transform& toScene, Rect area, Rect /*source*/, const Paint& paint) override {
        paints.push_back(paint);
        areas.push_back(boundsOf(toScene, area));
    }
    bool needsPixels() const override { return true; }

    // Both lists grow together: areas[i] is the box around what paints[i] covered, in the
    // coordinates of the node's parent.
    std::vector<Paint> paints;
    std::vector<Rect> areas;
};

class Buttons : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writePicture("face.png", 100, 40);
        dialog = show(make<Node>());
        button = dialog->add(make<Button>("face.png"), kOnButton);
        button->onTouch([this](TouchPhase phase) { _phases.push_back(phase); });
    }

    // Empties the record as well, so a phase is never counted in two expectations.
    Phases heard() { return std::exchange(_phases, {}); }

    Node* dialog = nullptr;
    Button* button = nullptr;

private:
    Phases _phases;
};

TEST_F(Buttons, OnlyAReleaseOnThemIsATap) {
    tap(kOnButton);
    EXPECT_EQ(heard(), (Phases{Began, Ended}));

    press(kOnButton);
    // Leaving the button is a move like any other. The release away from it is what turns the
    // touch into Canceled.
    moveFinger(kElsewhere);
    release();
    EXPECT_EQ(heard(), (Phases{Began, Moved, Canceled}));

    press(kOnButton);
    // Disabling ends the touch at once, and the release afterwards adds nothing.
    button->setEnabled(false);
    release();
    EXPECT_EQ(heard(), (Phases{Began, Canceled}));
}

TEST_F(Buttons, SwallowTouchesOnlyWhileTheyTakeThem) {
    int tapsBehind = 0;
    // A second button at the same place but with a lower z. It gets only the taps that the front
    // one lets through.
    dialog->add(make<Button>("face.png"), kOnButton, -1)->onTap([&] { ++tapsBehind; });
    Node* holder = dialog->add(make<Node>());
    holder->add(button);
    // Four ways to stop taking touches, two on the button itself and two on its parent. Each is
    // undone before the next, so that it is tested alone.
    const std::function<void(bool)> switches[] = {
        [&](bool isOn) { button->setEnabled(isOn); },
        [&](bool isOn) { button->setTouchable(isOn); },
        [&](bool isOn) { holder->setVisible(isOn); },
        [&](bool isOn) { holder->setScale(isOn ? 1 : 0); },
    };
    for (const auto& setOn : switches) {
        setOn(false);
        tap(kOnButton);
        setOn(true);
    }
    EXPECT_EQ(heard(), Phases{});

    // Dimming changes only the looks. The button still takes the tap, so the count behind it stays
    // at the four from the loop.
    button->setBright(false);
    tap(kOnButton);
    EXPECT_EQ(heard(), (Phases{Began, Ended}));
    EXPECT_EQ(tapsBehind, 4);
}

TEST_F(Buttons, AHandlerMayReplaceItselfOrRemoveItsButton) {
    std::string said;
    // The handler reads its captured word after it has set a new handler, so it must be kept alive
    // until it returns. Forty letters are more than common string classes store inline, so the
    // text would be freed along with it.
    button->onTap([this, &said, word = std::string(40, 'a')] {
        button->onTouch([this](TouchPhase) { button->remove(); });
        said = word;
    });
    tap(kOnButton);
    EXPECT_EQ(said, std::string(40, 'a'));

    const Weak<Button> watched = button;
    // The press alone makes the new handler remove the button. The move and the release then
    // arrive with no button left.
    drag(kOnButton, kElsewhere);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Buttons, PictureAndTitleAreNoChildrenButFadeAndZoomWithIt) {
    button->setTitle("FAR TOO LONG A TITLE", kFace, 30);
    button->setZoomsOnPress(true);
    // The title survives this, as it is not among the children.
    button->removeChildren();
    button->setOpacity(51);
    EXPECT_TRUE(shows("FAR TOO LONG A TITLE"));

    const PaintRecorder resting(*button);
    ASSERT_EQ(resting.paints.size(), 2);
    // 51 of 255 is 0.2, and it has to reach the picture and the title alike.
    EXPECT_FLOAT_EQ(resting.paints[0].opacity, 0.2f);
    EXPECT_FLOAT_EQ(resting.paints[1].opacity, 0.2f);
    // A title that is too long must stay within the button, or the union would be larger than its
    // frame.
    EXPECT_EQ(unionOf(resting.areas[0], resting.areas[1]), button->frame());

    press(kOnButton);
    const PaintRecorder pressed(*button);
    // Pressing darkens the picture, and the zoom makes the picture and the title smaller together.
    EXPECT_LT(pressed.paints[0].color.red, 255);
    EXPECT_LT(pressed.areas[0].size.width, resting.areas[0].size.width);
    EXPECT_LT(pressed.areas[1].size.width, resting.areas[1].size.width);
}

TEST_F(Buttons, AreGreyedWithoutADimPictureAndTakeEachPicturesSizeUntilGivenOne) {
    button->setBright(false);
    EXPECT_TRUE(PaintRecorder(*button).paints.at(0).isGrey);

    writePicture("dim.png", 60, 20);
    // The button is already dim, so the new picture replaces the greyed one at once and brings its
    // own size.
    button->setDimPicture("dim.png");
    EXPECT_FALSE(PaintRecorder(*button).paints.at(0).isGrey);
    EXPECT_EQ(button->picture(), "dim.png");
    EXPECT_EQ(button->size(), Size(60, 20));

    // From here on the size is fixed: going back to the 100 by 40 face no longer changes it.
    button->setSize({200, 50});
    button->setBright(true);
    EXPECT_EQ(button->picture(), "face.png");
    EXPECT_EQ(button->size(), Size(200, 50));
}

class TextFields : public Buttons {
protected:
    void SetUp() override {
        Buttons::SetUp();
        // The first label shows what is typed, the second is the placeholder seen while there is
        // nothing.
        field = make<TextField>(Label::trueType("", kFace, 30), Label::trueType("Your name", kFace, 30));
        dialog->add(field, kOnField)->setSize({300, 50});
        // One sign per event, so that a whole sequence can be compared as a string such as "+-".
        field->onEvent(
            [this](TextField::Event event) { events += event == TextField::Event::KeyboardAttached ? '+' : '-'; });
    }

    TextField* field = nullptr;
    std::string events;
};

TEST_F(TextFields, TakeWholeCharactersUpToTheirLimitWhileEdited) {
    field->setMaxLength(4);
    // Nothing is being edited yet, so these letters are lost.
    type("early");
    tap("Your name");
    // The line break and the byte FF, which no UTF-8 text contains, are dropped, which leaves
    // three characters. The emoji is the fourth and z is over the limit, which counts characters:
    // the four take ten bytes.
    type("a\n\xFFé中");
    type("😀z");
    EXPECT_EQ(texts(), std::vector<std::string>{"aé中😀"});

    // Removes the four bytes of the emoji in one go. After Enter the next Backspace has no effect.
    pressKey(Key::Backspace);
    pressKey(Key::Enter);
    pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "aé中");

    tap(kOnField);
    // Two more than there are characters, so the last ones meet an empty text.
    for (int key = 0; key < 5; ++key) {
        pressKey(Key::Backspace);
    }
    pressKey(Key::Enter);
    EXPECT_EQ(texts(), std::vector<std::string>{"Your name"});
}

TEST_F(TextFields, LetTheKeyboardGoOnceWhateverEndsTheEditing) {
    dialog->add(button); // In front of the field, so that it swallows its touches first.
    // Removing the dialog comes last, since the field goes with it.
    const std::function<void()> endings[] = {
        [&] { pressKey(Key::Enter); }, [&] { tap(kElsewhere); },
        [&] { tap(kOnButton); },       [&] { director().view()->setIMEKeyboardState(false); },
        [&] { dialog->remove(); },
    };
    for (const auto& end : endings) {
        tap(kOnField);
        // Tapping a field that is already being edited must not attach the keyboard again, or
        // events would hold a second plus sign.
        tap(kOnField);
        EXPECT_TRUE(director().view()->isKeyboardOpen());
        end();
        step();
        EXPECT_FALSE(director().view()->isKeyboardOpen());
        EXPECT_EQ(std::exchange(events, {}), "+-");
    }
}

TEST_F(TextFields, ADialogThatSlidesWithTheKeyboardKeepsItsButtonUnderASlowFinger) {
    tap(kOnField);
    // Set only after the keyboard is open, so the first event it gets is the one that the press on
    // the button causes.
    field->onEvent([this](TextField::Event) { dialog->run(moveBy(0.3s, {0, -180})); });
    press(kOnButton);
    // By now the dialog has slid 180 down and the button is no longer under the finger. As the
    // finger itself has not moved, the release still counts as a tap.
    wait(0.5s);
    release();
    EXPECT_EQ(heard(), (Phases{Began, Ended}));
}

} // namespace
