/*
 * Redraws lazily: a catalogue update, an enable or a new lot id only sets a flag, and the next
 * update fetches the price and writes it. Several changes within one frame therefore cost one
 * redraw. The catalogue is looked up once, when the component awakes, and the subscription made
 * there lasts until it is destroyed, so updates that arrive while the label is disabled are still
 * noted.
 */
#include "core/views/widgets/PriceLabel.h"

#include "core/views/framework/IViewContext.h"
#include "core/views/widgets/IPriceCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Framework {

// A copy subscribes on its own creation.
PriceLabel::PriceLabel(const PriceLabel& other)
    : GameBehaviour(other), label(other.label), richLabel(other.richLabel), shopLotId(other.shopLotId) {}

void PriceLabel::SetShopLotId(std::string_view value) {
    if (value == shopLotId) return;
    shopLotId = std::string(value);
    invalidState = true;
}

void PriceLabel::SetLabel(Engine::TextLabel* value) { label = Engine::Ref<Engine::TextLabel>(value); }

void PriceLabel::SetLabel(Engine::RichTextLabel* value) { richLabel = Engine::Ref<Engine::RichTextLabel>(value); }

void PriceLabel::Awake() {
    // The search on the own object runs only when neither label was set before this point; one set
    // label is enough to skip it.
    if (!label && !richLabel) {
        label = Engine::Ref<Engine::TextLabel>(GetGameObject().GetComponent<Engine::TextLabel>());
        richLabel = Engine::Ref<Engine::RichTextLabel>(GetGameObject().GetComponent<Engine::RichTextLabel>());
    }
    IViewContext* context = ContextOrNull();
    catalog = context != nullptr ? context->PriceCatalogOrNull() : nullptr;
    if (catalog != nullptr) catalogSubscription = catalog->CatalogUpdateEvent().Subscribe([this] { invalidState = true; });
}

void PriceLabel::OnDestroy() {
    if (catalog != nullptr) catalog->CatalogUpdateEvent().Unsubscribe(catalogSubscription);
    catalog = nullptr;
}

void PriceLabel::OnEnable() { invalidState = true; }

void PriceLabel::Update() {
    if (!invalidState) return;
    // Cleared before the price is read, so a change flagged during the read or the write is kept
    // for the next update.
    invalidState = false;
    std::optional<std::string> price;
    if (catalog != nullptr) price = catalog->InAppPriceString(shopLotId);
    Write(price.value_or(std::string()));
}

void PriceLabel::Write(const std::string& text) {
    if (Engine::TextLabel* plain = label.Get()) plain->SetText(text);
    if (Engine::RichTextLabel* rich = richLabel.Get()) rich->SetText(text);
}

}  // namespace Varko::Framework
