#pragma once
// Code-built reels and spin button for a slot screen template.

#include <vector>

#include "slot/reels/SlotMachineScenario.h"

namespace Engine {
class GameObject;
}

namespace Varko::Bandit {

class RollButton;
class SlotMachine;
struct BanditSlots;

/// The reels, the spin button, the spin scenarios and the symbol sprites of the code-built slot
/// screens.
class ReelTemplates final {
public:
    ReelTemplates() = delete;

    struct Machine {
        SlotMachine* machine = nullptr;
        RollButton* roll = nullptr;
    };
    /// Adds "SlotMachine" (three reels) and "ButtonRoll" (a button whose click presses and
    /// releases the roll button) to a screen template.
    static Machine AddMachine(Engine::GameObject& screen);
    /// Seven scenarios (the seventh drops extra symbols).
    [[nodiscard]] static std::vector<SlotMachineScenario> Scenarios();
    /// One 100 × 100 sprite per symbol, named after it.
    static void FillSymbolSprites(BanditSlots& slots);
};

}  // namespace Varko::Bandit
