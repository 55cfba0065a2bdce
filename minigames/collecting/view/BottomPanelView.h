#pragma once
// The panel of the OK buttons that leave the collect minigame: green after a won game, red
// after a lost one.

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Collecting::View {

/// Both buttons are bound in the screen template to the screen's `FinishGame`.
class BottomPanelView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BottomPanelView)
    BottomPanelView() = default;
    BottomPanelView(const BottomPanelView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// The bool "Visibility" (false without an animator).
    [[nodiscard]] bool Visible() const;
    /// Showing plays "CollectBottomPanelAppear"; nothing without an animator.
    void SetVisible(bool value);
    /// The green button active when `green`, the red one otherwise.
    void SelectButton(bool green);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> greenOkButton;
    Engine::Ref<Engine::GameObject> redOkButton;
};

}  // namespace Varko::Collecting::View
