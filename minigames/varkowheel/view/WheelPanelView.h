#pragma once
// A part of the wheel screen shown and hidden by its animator's bool "Visibility".

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::VarkoWheel::View {

/// `Show`/`Hide` answer false without an animator.
class WheelPanelView : public Engine::Component {
public:
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value);
    bool Show();
    bool Hide();

    Engine::Ref<Engine::Animator> animator;

protected:
    WheelPanelView() = default;
    WheelPanelView(const WheelPanelView&) = default;
};

}  // namespace Varko::VarkoWheel::View
