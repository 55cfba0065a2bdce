#pragma once
// A tab of the shop window, lit while its page passes through the trigger area.

#include "assets/views/components/StateComponent.h"
#include "core/features/IShopWindows.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Shop {

class TabView final : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(TabView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Selected() const { return selected; }
    /// Stores the value and sets the animator's bool "Selected" (also when unchanged).
    void SetSelected(bool value);
    [[nodiscard]] Features::ShopPageType PageType() const { return pageType; }
    void SetPageType(Features::ShopPageType value) { pageType = value; }

    Engine::Ref<Engine::Animator> animator;
    Features::ShopPageType pageType = Features::ShopPageType::None;

private:
    bool selected = false;
};

}  // namespace Varko::Shop
