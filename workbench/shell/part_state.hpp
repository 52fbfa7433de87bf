#pragma once

#include <memory>
#include <vector>

namespace yal::workbench {

// What a part of the workbench keeps for the run: its presets, the character last asked
// for, its windows' table. The application owns it, so that every application starts with
// it fresh, and the part hands it by reference to its commands, dialogs and hooks as it
// registers them.
class PartState {
public:
    virtual ~PartState() = default;
};

// The parts' states, held before the program is made so that they outlive its windows and
// dialogs.
struct PartStateHolder {
    std::vector<std::unique_ptr<PartState>> states;
};

}  // namespace yal::workbench
