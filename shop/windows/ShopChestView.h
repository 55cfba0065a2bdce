#pragma once
// The chest of the purchase result window.

#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Animator;
class SkeletonAnimation;
}

namespace Varko::Shop::View {

/// Played by a skeleton and an animator (bools "Visibility" and "Opened"); its animations call
/// `OnStartShow`, `OnShown` and `OnOpened`, the last of which raises `OpenEvent`.
class ShopChestView final : public Engine::Component {
public:
    /// Registers the animation events its animations call by name.
    ShopChestView();
    ShopChestView(const ShopChestView& other) = default;
    ENGINE_CLONEABLE(ShopChestView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value);
    [[nodiscard]] bool Opened() const;
    void SetOpened(bool value);

    void OnStartShow();
    void OnShown();
    void OnOpened();

    Framework::KeyedEvent<> OpenEvent;

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    Engine::Ref<Engine::Animator> animator;
    std::string appearAnimationName;
    std::string idleAnimationName;
    std::string openAnimationName;
    std::string openIdleAnimationName;
};

}  // namespace Varko::Shop::View
