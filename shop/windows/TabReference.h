#pragma once
// Carried by a page's collider: the tab that lights up while the page is in the trigger area.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Varko::Shop {

class TabView;

class TabReference final : public Engine::Component {
public:
    ENGINE_CLONEABLE(TabReference)
    void OnCloned(const Engine::CloneMap& map) override;

    /// The referenced tab exists and is selected.
    [[nodiscard]] bool Selected() const;
    /// Forwarded to the tab when there is one.
    void SetSelected(bool value);

    Engine::Ref<TabView> tabView;
};

}  // namespace Varko::Shop
