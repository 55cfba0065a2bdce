/*
 * Paints an item's sprite and count from stored values. The setters store a value and raise
 * invalidateState; Update passes through UpdateState to OnUpdateState, so several changes between
 * two updates cost one repaint. Awake supplies what the repaint falls back on: the icon
 * components, the default sprite and the default text color.
 */
#include "widgets/items/ItemUnitView.h"

#include "widgets/WidgetContext.h"
#include "widgets/items/ItemSpriteContainer.h"
#include "core/types/PackedType.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace Varko::Framework::Inventory {

void ItemUnitView::SetItemPackedType(std::int32_t value) {
    if (value == itemPackedType) return;
    itemPackedType = value;
    invalidateState = true;
}

void ItemUnitView::SetItemCount(std::int64_t value) {
    if (value == itemCount) return;
    itemCount = value;
    invalidateState = true;
}

void ItemUnitView::SetShowSign(bool value) {
    if (value == showSign) return;
    showSign = value;
    invalidateState = true;
}

BrisenKovald::Enums::ItemType ItemUnitView::ItemType() const { return Core::PackedType::UnpackItemType(itemPackedType); }

void ItemUnitView::SetItemType(BrisenKovald::Enums::ItemType type) {
    if (type == ItemType()) return;
    itemPackedType = Core::PackedType::Pack(type, Core::PackedType::UnpackTypeSubIndex(itemPackedType));
    invalidateState = true;
}

void ItemUnitView::UpdateState() {
    if (!invalidateState) return;
    // Cleared before the repaint, so an override of OnUpdateState that invalidates again is served
    // at the next update instead of being lost.
    invalidateState = false;
    OnUpdateState();
}

Engine::GameObject* ItemUnitView::IconTransformOrNull() const {
    if (auto* image = iconImage.Get()) return &image->GetGameObject();
    if (auto* renderer = iconSpriteRenderer.Get()) return &renderer->GetGameObject();
    return nullptr;
}

// Only the label is mapped, because Awake looks up the icon components in the object's own tree.
void ItemUnitView::OnCloned(const Engine::CloneMap& map) { countText = map.Map(countText); }

void ItemUnitView::Awake() {
    Engine::GameObject* icon = GetGameObject().Find("Icon");
    if (icon == nullptr) icon = &GetGameObject();
    iconImage = icon->GetComponentInChildren<Engine::Image>(true);
    iconSpriteRenderer = icon->GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (auto* text = countText.Get()) defaultColor = text->GetColor();
    // With both components present the image supplies the default sprite, although a repaint
    // writes to both.
    if (auto* image = iconImage.Get()) {
        defaultSprite = image->GetSprite();
    } else if (auto* renderer = iconSpriteRenderer.Get()) {
        defaultSprite = renderer->GetSprite();
    }
}

// Forces a repaint even when no setter reported a change, such as type 0 and count 0, which equal
// the initial values.
void ItemUnitView::OnEnable() { invalidateState = true; }

void ItemUnitView::Update() { UpdateState(); }

void ItemUnitView::OnUpdateState() {
    auto* image = iconImage.Get();
    auto* renderer = iconSpriteRenderer.Get();
    if (image != nullptr || renderer != nullptr) {
        Engine::SpritePtr sprite = defaultSprite;
        if (itemSprites && itemSprites->Count() > 0) {
            // Exact packed type only: a variant never borrows the plain type's picture.
            Engine::SpritePtr own = itemSprites->GetSpriteOrNull(itemPackedType);
            if (own) sprite = std::move(own);
        }
        // With neither a row nor a default sprite, the icon keeps what it shows.
        if (sprite) {
            if (image != nullptr) image->SetSprite(sprite);
            if (renderer != nullptr) renderer->SetSprite(sprite);
        }
    }
    if (auto* text = countText.Get()) {
        std::string value = Widgets::FormatNumber(itemCount, maxNumberOfDigits);
        // With hideQuantityForOne set, 0 and 1 are hidden and 2 is shown; alwaysShowQuantity
        // overrides both rules.
        const bool shown = alwaysShowQuantity || (itemCount >= 1 && !(hideQuantityForOne && itemCount == 1));
        if (showSign && itemCount >= 1) value = "+" + value;
        text->SetText(std::move(value));
        text->SetEnabled(shown);
        // Without a color table the text color is left alone. With one, a missing row restores the
        // default, so the previous item's color does not stay.
        if (itemColors) {
            PackedTypeColor* row = itemColors->Count() > 0 ? itemColors->FindItem(itemPackedType) : nullptr;
            text->SetColor(row != nullptr ? row->color : defaultColor);
        }
    }
}

}  // namespace Varko::Framework::Inventory
