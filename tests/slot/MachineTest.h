/*
 * Puts a slot machine on the screen, spins it to a grid that the test picks, and reads back what
 * it shows. build() makes the machine with its hooks, addReels() adds the reels, and open() does
 * both and lets them settle. The hooks append to calls in the order they run, and waitForStop()
 * watches that list grow. shownGrid(), shownLines() and glowCount() look at the scene instead.
 */
#pragma once

#include <string>
#include <vector>

#include "slot/MachineSetup.h"
#include "support/GameTest.h"

namespace lumora {

using namespace std::chrono_literals;

inline constexpr int kClassic = 1001;
inline constexpr int kAllUp = 1002;
inline constexpr int kCascade = 1004;
inline constexpr int kArenaAllUp = 2002;

// Each group is one reel from row 0 up. Neighbouring reels have no symbol in common, so no line
// can begin with two alike.
inline constexpr const char* kLosingGrid = "1,1,1;2,2,2;3,3,3;4,4,4;5,5,5";
/// Three in a row on each of the lines 1, 2 and 3.
inline constexpr const char* kWinningGrid = "1,2,3;1,2,3;1,2,3;4,4,4;5,5,5";

/// A machine alone on the screen, whose hooks note that they were called.
class MachineTest : public support::GameTest {
protected:
    using Calls = std::vector<std::string>;

    void build(int id) {
        calls.clear();
        machine = buildMachine(*rules::findMachine(id));
        machine->setPosition(kScreenSize.center() - machine->size().center());
        machine->onSlotStart([this] {
            calls.emplace_back("start");
            return true;
        });
        // A cascade calls this for every win on the way with isFinal false, which gives "step
        // 320", and at the end with "stop 0".
        machine->onSlotStop([this](int payout, bool isFinal) {
            calls.push_back((isFinal ? "stop " : "step ") + std::to_string(payout));
        });
        machine->onSlotBonus([this] { calls.emplace_back("bonus"); });
        show(machine);
    }

    void addReels() {
        for (int index = 0; index < rules::kReelCount; ++index) {
            machine->addReel();
        }
    }

    /// Built, and with its reels at rest.
    void open(int id) {
        build(id);
        addReels();
        wait(0.5s);
    }

    void spinTo(std::string_view grid, int payout = 0, bool bonus = false) {
        // If the machine is still busy, the test fails here and the targets are not set.
        ASSERT_EQ(machine->spinWithTarget(), SpinStart::Started);
        machine->setStopTargets(parseShowResult(grid), payout, bonus);
    }

    /// Until the frame in which the stop hook is next called.
    void waitForStop() {
        // The length is taken on entry, so earlier calls do not count. A start or a bonus would
        // end the wait as well, since the test is only whether the list grew.
        ASSERT_TRUE(waitUntil([this, before = calls.size()] { return calls.size() > before; }));
    }

    [[nodiscard]] bool comesToRest() {
        // The long limit leaves room for a cascade of many steps. False means that the machine was
        // still busy when it ran out.
        return waitUntil([this] { return machine->isIdle(); }, 120s);
    }

    [[nodiscard]] SlotReel& reel(int index) const { return *machine->getReels()[index]; }

    /// Fails the test for a symbol that is not exactly in its row.
    [[nodiscard]] StopTargets shownGrid() const {
        StopTargets grid;
        for (int index = 0; index < rules::kReelCount; ++index) {
            for (int row = 0; row < rules::kRowCount; ++row) {
                const SlotSprite& symbol = *reel(index).symbolAt(row);
                // Taken relative to the machine, so its place on the screen does not matter. Reel
                // 2, row 1 is expected at the left margin + 2 x 162 + 77.5 = margin + 401.5, and
                // at 155 + 77.5 = 232.5 in height.
                const engine::Vec2 center = symbol.toScene()(symbol.size().center()) - machine->position();
                EXPECT_EQ(center.x, machine->getSlotConfiguration()->getReelMarginLeft() + 162 * index + 77.5);
                EXPECT_EQ(center.y, 155 * row + 77.5) << "reel " << index;
                grid[index].push_back(symbol.getId());
            }
        }
        return grid;
    }

    [[nodiscard]] std::vector<int> shownLines() const {
        std::vector<int> ids;
        // The ids come in the order of the machine's children, and tests compare them in that
        // order.
        for (const engine::Node* child : machine->children()) {
            if (child->name() == LineDisplay::kLineName) {
                ids.push_back(child->tag());
            }
        }
        return ids;
    }

    [[nodiscard]] int glowCount() const {
        int glows = 0;
        for (const SlotReel* reel : machine->getReels()) {
            // Goes by the reel's own row count, not by the visible rows. Whatever hangs on a
            // symbol counts as a glow.
            for (int row = 0; row < reel->rowCount(); ++row) {
                glows += static_cast<int>(reel->symbolAt(row)->children().size());
            }
        }
        return glows;
    }

    // Null until build() or open() has run.
    SlotMachine* machine = nullptr;
    Calls calls;
};

} // namespace lumora
