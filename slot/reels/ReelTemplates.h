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

/// Adds to a screen template: "SlotMachine" with three reels over a 12-symbol sprite set,
/// "ButtonRoll" (a button whose click presses and releases the roll button), and the spin panel
/// that joins them to the slot-machine manager.
class ReelTemplates final {
public:
    ReelTemplates() = delete;
    static void AddReels(Engine::GameObject& screen);

    struct Machine {
        SlotMachine* machine = nullptr;
        RollButton* roll = nullptr;
    };
    /// "SlotMachine" and "ButtonRoll" alone.
    static Machine AddMachine(Engine::GameObject& screen);
    /// Seven scenarios (the seventh drops extra symbols).
    [[nodiscard]] static std::vector<SlotMachineScenario> Scenarios();
    /// One 100 × 100 sprite per symbol, named after it.
    static void FillSymbolSprites(BanditSlots& slots);
};

}  // namespace Varko::Bandit
