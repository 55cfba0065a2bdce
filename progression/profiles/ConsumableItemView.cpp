/*
 * Paints one consumable's count, colour and icon, and keeps the count in step with the player's
 * data. Exposing the view attaches it to the player, which reads the current count and subscribes
 * to later changes; disposing it detaches it again. Count changes and held-back amounts only
 * update fields and invalidate the state, and OnUpdateState does the painting from those fields.
 */
#include "progression/profiles/ConsumableItemView.h"

#include "assets/localization/LocalizationManager.h"
#include "core/types/PackedType.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "popups/templates/PopUpTemplates.h"
#include "engine/ui/TextLabel.h"
#include "progression/player/PlayerData.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "server/items/ItemUnit.h"
#include "widgets/WidgetContext.h"
#include "widgets/items/ItemSpriteContainer.h"

namespace Varko::Profiles::VIew {

// The player, its subscription and the counts are left out: a subscription id belongs to one view,
// so a clone makes its own when it is exposed.
ConsumableItemView::ConsumableItemView(const ConsumableItemView& other)
    : StateComponent(other),
      countText(other.countText),
      iconImage(other.iconImage),
      packedType(other.packedType),
      maxNumberOfDigits(other.maxNumberOfDigits),
      itemColors(other.itemColors),
      itemSprites(other.itemSprites) {}

ConsumableItemView& ConsumableItemView::Build(Engine::GameObject& parent, const char* name, BrisenKovald::Enums::ItemType type) {
    Engine::GameObject* item = Engine::GameObject::Create(name, &parent);
    item->AddComponent<Engine::RectTransform>();
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", item);
    icon->AddComponent<Engine::RectTransform>();
    auto* view = item->AddComponent<ConsumableItemView>();
    view->iconImage = icon->AddComponent<Engine::Image>();
    view->countText = &Core::PopUpTemplates::Label(*item, "Count", "");
    // The packed form is what the player's event, the count lookup and the colour and sprite
    // tables are matched against.
    view->packedType = Core::PackedType::Pack(type);
    return *view;
}

void ConsumableItemView::OnCloned(const Engine::CloneMap& map) {
    countText = map.Map(countText);
    iconImage = map.Map(iconImage);
}

void ConsumableItemView::OnExpose() {
    StateComponent::OnExpose();
    itemCount = -1;
    // An amount held back during an earlier exposure must not lower the count of this one.
    localDelta = 0;
    Tutorial::IProgressionViewContext* context = Tutorial::ProgressionContextOrNull();
    SetPlayer(context != nullptr ? context->PlayerOrNull() : nullptr);
}

void ConsumableItemView::OnDispose() {
    // The subscribed callback captures this view, so it is removed here. Clearing the player also
    // lets the next OnExpose subscribe again, since SetPlayer ignores an unchanged pointer.
    SetPlayer(nullptr);
    StateComponent::OnDispose();
}

void ConsumableItemView::SetCount(std::int64_t value) {
    if (value == itemCount) return;
    itemCount = value;
    InvalidateState();
}

void ConsumableItemView::SetPlayer(Player::PlayerData* value) {
    if (value == player) return;
    // The id is valid only for the old player's event, so this comes before the player is
    // replaced.
    if (player != nullptr) player->evConsumableItemChanged.Unsubscribe(playerSubscription);
    player = value;
    playerSubscription = 0;
    if (player != nullptr) {
        playerSubscription = player->evConsumableItemChanged.Subscribe(
            [this](std::int32_t type, std::int64_t count) { OnConsumableItemChanged(type, count); });
    }
    // The event reports only later changes, so the present count is read here once.
    itemCount = player != nullptr ? player->GetConsumableItemCount(packedType) : 0;
    InvalidateState();
}

void ConsumableItemView::OnConsumableItemChanged(std::int32_t type, std::int64_t count) {
    // The event also reports other consumable types, which are not for this view.
    if (type != packedType || count == itemCount) return;
    itemCount = count;
    InvalidateState();
}

void ConsumableItemView::AddLocalDelta(const BrisenKovald::Server::ItemUnit& item) {
    if (item.PackedType() != packedType) return;
    // With 20 owned, of which 5 were just won, the label shows 15 until ResetLocalDelta. A second
    // call with 3 holds back 3, not 8.
    localDelta = item.Num();
    Engine::Log::InfoF("[ConsumableItemView] [AddLocalDelta] {0}: {1} held back", BrisenKovald::Enums::ToString(item.ItemType()), localDelta);
    InvalidateState();
}

void ConsumableItemView::ResetLocalDelta() {
    if (localDelta != 0) Engine::Log::InfoF("[ConsumableItemView] [ResetLocalDelta] {0} held back no more", localDelta);
    localDelta = 0;
    InvalidateState();
}

void ConsumableItemView::OnUpdateState() {
    if (Engine::TextLabel* label = countText.Get()) {
        const Framework::Localization::LocalizationManager* localization = Framework::Widgets::LocalizationOrNull();
        label->SetText(localization != nullptr ? localization->FormatNumber(Count(), maxNumberOfDigits) : std::string());
        if (itemColors) {
            const Framework::Inventory::PackedTypeColor* row = itemColors->FindItem(packedType);
            // A type without a colour row is painted white; without a colour table the label keeps
            // the colour it has.
            label->SetColor(row != nullptr ? row->color : Engine::Color{1, 1, 1, 1});
        }
    }
    Engine::Image* icon = iconImage.Get();
    if (icon != nullptr && itemSprites && itemSprites->Count() > 0) {
        // A type without a sprite leaves the present icon in place.
        if (Engine::SpritePtr sprite = itemSprites->GetSpriteOrNull(packedType)) icon->SetSprite(std::move(sprite));
    }
}

}  // namespace Varko::Profiles::VIew
