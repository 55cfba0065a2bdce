#pragma once
// Code-built reels and spin button for a slot screen template.

namespace Engine {
class GameObject;
}

namespace Varko::Bandit {

/// Adds to a screen template: "SlotMachine" with three reels over a 12-symbol sprite set,
/// "ButtonRoll" (a button whose click presses and releases the roll button), and the spin panel
/// that joins them to the slot-machine manager.
class ReelTemplates final {
public:
    ReelTemplates() = delete;
    static void AddReels(Engine::GameObject& screen);
};

}  // namespace Varko::Bandit
