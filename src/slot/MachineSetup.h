#pragma once

#include <string>

#include "rules/Machines.h"
#include "slot/SlotMachine.h"

namespace lumora {

/// A row of the rules in the form that a SlotMachine takes.
struct MachineSetup {
    engine::Ref<SlotMachineConfiguration> configuration;
    engine::Ref<SlotPayTable> payTable;
};

/// Also loads the machine's sheet of symbols.
[[nodiscard]] MachineSetup setUpMachine(const rules::Machine& row);

/// The machine of that row, sized and in its reel frame; at an arena table it shows the win grades itself. It fades
/// as a whole. What is left to the scene is to place it, set its hooks and add its reels.
[[nodiscard]] SlotMachine* buildMachine(const rules::Machine& row);

/// The file of the picture that fills the screen behind the machine.
[[nodiscard]] std::string backgroundOf(const rules::Machine& row);

} // namespace lumora
