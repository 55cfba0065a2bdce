/*
 * Shows the sprite of one item type in an image, looking it up by the packed type when the state
 * is redrawn.
 */
#include "shop/offers/ResourceOfferIconView.h"

#include "core/types/PackedType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "widgets/items/ItemSpriteContainer.h"

namespace Varko::Offers {

ResourceOfferIconView::ResourceOfferIconView(const ResourceOfferIconView& other)
    : StateComponent(other), iconImage(other.iconImage), iconSprites(other.iconSprites), itemType(other.itemType) {}

// Only the image is remapped; the sprite container is a shared pointer, so a clone uses the same
// one.
void ResourceOfferIconView::OnCloned(const Engine::CloneMap& map) { iconImage = map.Map(iconImage); }

void ResourceOfferIconView::SetItemType(BrisenKovald::Enums::ItemType value) {
    if (value == itemType) return;
    itemType = value;
    InvalidateState();
}

void ResourceOfferIconView::OnUpdateState() {
    Engine::Image* image = iconImage.Get();
    if (image == nullptr) return;
    const Engine::SpritePtr sprite = iconSprites ? iconSprites->GetSpriteOrNull(Core::PackedType::Pack(itemType)) : nullptr;
    if (sprite) image->SetSprite(sprite);
    // Without a sprite the image keeps its old one, hidden until a lookup succeeds.
    image->GetGameObject().SetActive(sprite != nullptr);
}

}  // namespace Varko::Offers
