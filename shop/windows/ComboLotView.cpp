/*
 * Draws a combo lot from the lot itself, its index and the player. SetIndex and SetPlayer mark the
 * view for redraw when the value changes; OnUpdateState then runs the base redraw and refreshes
 * timer, marker, name, background and both packs. The item count subscription lasts from SetPlayer
 * until another player is set or OnDispose passes null. Text, image and pack refs may be null, and
 * that part is then skipped.
 */
#include "shop/windows/ComboLotView.h"

#include <cstdio>
#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/text/TimerFormat.h"
#include "core/features/IPlayerData.h"
#include "core/timers/AspectTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/LotAffordability.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Shop {

namespace {

// Copies each entry into its own shared pointer, so the pack does not point into the lot's vector.
// Null input gives a null pack, while an empty vector gives an empty pack.
Framework::Inventory::ItemOrBonusPack PackOf(const std::vector<BrisenKovald::Server::ItemOrBonus>* entries) {
    if (entries == nullptr) return nullptr;
    auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
    for (const auto& entry : *entries) pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(entry));
    return pack;
}

}  // namespace

// Index, player and subscription id are left out, so a copy starts without them and never shares
// one subscription with its source.
ComboLotView::ComboLotView(const ComboLotView& other)
    : BaseLotView(other),
      markerImage(other.markerImage),
      nameTextFormat(other.nameTextFormat),
      bigItemOrBonusPackView(other.bigItemOrBonusPackView),
      smallItemPackView(other.smallItemPackView),
      backgroundActive(other.backgroundActive),
      backgroundInactive(other.backgroundInactive),
      markerSprites(other.markerSprites),
      timerTextFormat(other.timerTextFormat),
      timerObject(other.timerObject) {}

// markerSprites needs no mapping: the copies share the sprites, which are not objects of the
// cloned hierarchy.
void ComboLotView::OnCloned(const Engine::CloneMap& map) {
    BaseLotView::OnCloned(map);
    markerImage = map.Map(markerImage);
    nameTextFormat = map.Map(nameTextFormat);
    bigItemOrBonusPackView = map.Map(bigItemOrBonusPackView);
    smallItemPackView = map.Map(smallItemPackView);
    backgroundActive = map.Map(backgroundActive);
    backgroundInactive = map.Map(backgroundInactive);
    timerTextFormat = map.Map(timerTextFormat);
    timerObject = map.Map(timerObject);
}

void ComboLotView::SetIndex(std::int32_t value) {
    if (value == index) return;
    index = value;
    InvalidateState();
}

void ComboLotView::SetPlayer(Features::IPlayerData* value) {
    if (value == player) return;
    // Must come before player is overwritten, because the id is valid only for the old player's
    // event.
    if (player != nullptr) player->EvConsumableItemChanged.Unsubscribe(consumableId);
    consumableId = 0;
    player = value;
    if (player != nullptr) {
        consumableId = player->EvConsumableItemChanged.Subscribe([this](std::int32_t packedType, std::int64_t) {
            // Changes of items that are not part of this lot's price cause no redraw.
            if (LotAffordability::ConcernsPrice(shopLot.get(), packedType)) InvalidateState();
        });
    }
    InvalidateState();
}

std::string ComboLotView::NameId() const {
    char text[48];
    // Index 3 ends in "03", 12 in "12" and 123 in "123". Even the unset INT32_MIN fits: 21
    // characters of prefix, 11 of number and the terminator make 33 of 48.
    std::snprintf(text, sizeof text, "ui.jackpot_pack_name.%02d", index);
    return text;
}

void ComboLotView::OnUpdateState() {
    BaseLotView::OnUpdateState();
    const bool cooldown = shop != nullptr && shop->GetLotCooldownOrNull(shopLot.get()) != nullptr;
    if (Framework::TextFormatEntity* timerText = timerTextFormat.Get()) {
        timerText->GetGameObject().SetActive(cooldown);
        if (cooldown) {
            timerText->SetFormatItem(
                Framework::TextFormatItem::FromTimer("timer", shopLot->TagValue("CoolDownTimer"), Util::TimerFormat::HHMMSS));
        }
    }
    if (Engine::GameObject* timer = timerObject.Get()) timer->SetActive(cooldown);
    if (Engine::Image* marker = markerImage.Get()) {
        const auto count = static_cast<std::int32_t>(markerSprites.size());
        // Sprites repeat when there are more lots than sprites: with 3 sprites, index 4 shows
        // sprite 1. The checks rule out a negative index, whose remainder could be negative, and a
        // division by zero; both cases clear the sprite.
        marker->SetSprite(index >= 0 && count > 0 ? markerSprites[static_cast<std::size_t>(index % count)] : nullptr);
    }
    if (Framework::TextFormatEntity* name = nameTextFormat.Get()) {
        name->SetFormatItem(Framework::TextFormatItem::FromTextId("name", NameId()));
    }
    LotAffordability::ShowBackground(LotAffordability::Affordable(shopLot.get(), player), backgroundActive.Get(),
                                     backgroundInactive.Get());
    if (auto* big = bigItemOrBonusPackView.Get()) {
        big->SetPack(PackOf(shopLot ? &shopLot->MainPart() : nullptr));
        big->UpdateState();
    }
    if (auto* small = smallItemPackView.Get()) {
        small->SetPack(PackOf(shopLot ? &shopLot->SidePart() : nullptr));
        small->UpdateState();
    }
}

void ComboLotView::OnDispose() {
    // Going through SetPlayer also drops the subscription, whose handler captures this.
    SetPlayer(nullptr);
    BaseLotView::OnDispose();
}

}  // namespace Varko::Shop
