#pragma once
// The hint that asks the player to pick a box.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Collecting::View {

/// Its animator's bool "Visibility" (false without an animator).
class BoxesTipView final : public Engine::Component {
public:
    ENGINE_CLONEABLE(BoxesTipView)
    BoxesTipView() = default;
    BoxesTipView(const BoxesTipView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Visible() const;
    void SetVisible(bool value);

    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Varko::Collecting::View
