#pragma once
// The icon of the resource a resource offer window sells.

#include <memory>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Image;
}
namespace Varko::Framework::Inventory {
class ItemSpriteContainer;
}

namespace Varko::Offers {

/// The image shows the sprite of `ItemType` from `iconSprites`; its object is active exactly
/// while a sprite was found. Without an image nothing happens.
class ResourceOfferIconView final : public Util::Components::StateComponent {
public:
    ResourceOfferIconView() = default;
    ResourceOfferIconView(const ResourceOfferIconView& other);
    ENGINE_CLONEABLE(ResourceOfferIconView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] BrisenKovald::Enums::ItemType ItemType() const { return itemType; }
    /// Another type marks the icon for redraw.
    void SetItemType(BrisenKovald::Enums::ItemType value);

    Engine::Ref<Engine::Image> iconImage;
    std::shared_ptr<Framework::Inventory::ItemSpriteContainer> iconSprites;

protected:
    void OnUpdateState() override;

private:
    BrisenKovald::Enums::ItemType itemType = BrisenKovald::Enums::ItemType::none;
};

}  // namespace Varko::Offers
