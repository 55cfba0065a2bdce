#pragma once
// The code-built template of the parrot game's window.

namespace Engine {
class GameObject;
}

namespace Varko::Parrot::Templates {

/// The window the game configuration's `ParrotMinigame` names: a play area with one parrot
/// template (a button "Parrot" over its skeleton with the appear, idle, disappear and hit
/// animations, a standing and a flying way to appear) and its reward effect.
struct ParrotTemplates final {
    ParrotTemplates() = delete;

    static void BuildWindow(Engine::GameObject& root);
};

}  // namespace Varko::Parrot::Templates
