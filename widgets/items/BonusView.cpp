/*
 * Paints the icon, factor and duration of a bonus lazily: the setters only store a changed value
 * and mark the view invalid. The next UpdateState, run by Update or called directly by an owner
 * that wants the result at once, clears the mark and repaints everything. Awake finds the icon
 * parts and remembers their first sprite as the fallback for types the table lacks.
 */
#include "widgets/items/BonusView.h"

#include "widgets/WidgetContext.h"
#include "widgets/items/ItemSpriteContainer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace Varko::Framework::Inventory {

void BonusView::SetFactor(float value) {
    if (value == factor) return;
    factor = value;
    invalidateState = true;
}

void BonusView::SetDuration(std::int32_t value) {
    if (value == duration) return;
    duration = value;
    invalidateState = true;
}

void BonusView::SetBonusType(BrisenKovald::Enums::BonusType value) {
    if (value == bonusType) return;
    bonusType = value;
    invalidateState = true;
}

void BonusView::UpdateState() {
    if (!invalidateState) return;
    invalidateState = false;
    OnUpdateState();
}

Engine::GameObject* BonusView::IconTransformOrNull() const {
    if (auto* image = iconImage.Get()) return &image->GetGameObject();
    if (auto* renderer = iconSpriteRenderer.Get()) return &renderer->GetGameObject();
    return nullptr;
}

void BonusView::OnCloned(const Engine::CloneMap& map) {
    factorText = map.Map(factorText);
    durationText = map.Map(durationText);
}

void BonusView::Awake() {
    Engine::GameObject* icon = GetGameObject().Find("Icon");
    if (icon == nullptr) icon = &GetGameObject();
    iconImage = icon->GetComponentInChildren<Engine::Image>(true);
    iconSpriteRenderer = icon->GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (auto* image = iconImage.Get()) {
        defaultSprite = image->GetSprite();
    } else if (auto* renderer = iconSpriteRenderer.Get()) {
        defaultSprite = renderer->GetSprite();
    }
}

// Forces a repaint after an activation even when no setter brings a new value, as with a view
// taken back out of a pool.
void BonusView::OnEnable() { invalidateState = true; }

void BonusView::Update() { UpdateState(); }

void BonusView::OnUpdateState() {
    if (bonusSprites) {
        // An empty table leaves the icon as it is.
        Engine::SpritePtr sprite;
        if (bonusSprites->Count() > 0) {
            sprite = bonusSprites->GetSpriteOrNull(bonusType);
            // A type without a row, or whose row has no sprite, goes back to the first sprite;
            // otherwise the previous type's icon would stay.
            if (!sprite) sprite = defaultSprite;
        }
        if (sprite) {
            if (auto* image = iconImage.Get()) image->SetSprite(sprite);
            if (auto* renderer = iconSpriteRenderer.Get()) renderer->SetSprite(sprite);
        }
    }
    // The factor alone decides for both texts: while it is -1, a duration set through SetDuration
    // stays blank.
    const bool unset = factor == -1;
    if (auto* text = factorText.Get()) {
        text->SetEnabled(showFactor);
        switch (factorMode) {
            case BonusFactorMode::Normal:
                text->SetText(unset ? std::string() : "\xC3\x97" + Widgets::FormatNumber(factor));
                break;
            case BonusFactorMode::Count:
                text->SetText(unset ? std::string() : Widgets::FormatNumber(factor));
                break;
            case BonusFactorMode::Percent:
                // The cast cuts the fraction: a factor of 0.125 gives 12.5 and so 12.
                text->SetText(unset ? std::string()
                                    : "%" + Widgets::FormatNumber(static_cast<std::int64_t>(factor * 100.0F), 0));
                break;
            // Leaves the label's text as it was; showFactor alone decides whether it shows.
            case BonusFactorMode::None:
                break;
        }
    }
    if (auto* text = durationText.Get()) {
        text->SetEnabled(showDuration);
        // Widened before the multiplication: 30 days are 2592000 seconds, and 2592000000
        // milliseconds would overflow a signed 32-bit integer.
        text->SetText(unset ? std::string()
                            : Widgets::FormatDDdHHhMMm(static_cast<std::int64_t>(duration) * 1000, 1));
    }
}

}  // namespace Varko::Framework::Inventory
