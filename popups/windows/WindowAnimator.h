#pragma once

namespace Engine {
class GameObject;
}

namespace Varko::Core {

/// The windows' use of the object's animator: the bool "showed" and the "HideAndDestroy" state.
struct WindowAnimator final {
    WindowAnimator() = delete;

    /// Sets "showed" on the object's animator; false when the object has none.
    static bool SetShowed(Engine::GameObject& object, bool showed);
    /// The animator's "showed"; false without an animator.
    [[nodiscard]] static bool Showed(const Engine::GameObject& object);
    /// Whether the object's animator has a state of that name on layer 0.
    [[nodiscard]] static bool HasState(const Engine::GameObject& object, const char* stateName);
    /// Plays the layer-0 state of that name (nothing without an animator).
    static void Play(Engine::GameObject& object, const char* stateName);
};

}  // namespace Varko::Core
