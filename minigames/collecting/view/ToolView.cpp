/*
 * Mirrors one item amount of the player into a label and icon. Changes arrive by three routes, the
 * player's data event, the effect system's counter event and its unblock event, and all end in
 * SetToolsCount, which requests a redraw only if the number differs. OnExpose makes the
 * subscriptions and OnDispose removes them; the handlers capture `this`, so the two must stay
 * paired.
 */
#include "minigames/collecting/view/ToolView.h"

#include <string>

#include "core/features/IPlayerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "minigames/IMinigamesViewContext.h"
#include "core/types/PackedType.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemSpriteContainer.h"

namespace Varko::Collecting {

using BrisenKovald::Enums::ItemType;

// The player, the subscriptions and the count are left out: a copy must not hold ids that belong
// to its source, and it makes its own when exposed.
ToolView::ToolView(const ToolView& other)
    : StateComponent(other),
      toolsCountText(other.toolsCountText),
      toolIconImage(other.toolIconImage),
      toolSprites(other.toolSprites),
      toolType(other.toolType) {}

void ToolView::OnCloned(const Engine::CloneMap& map) {
    toolsCountText = map.Map(toolsCountText);
    toolIconImage = map.Map(toolIconImage);
}

void ToolView::SetToolType(ItemType value) {
    if (toolType == value) return;
    toolType = value;
    InvalidateState();
}

void ToolView::SetToolsCount(std::int64_t value) {
    if (toolCount == value) return;
    toolCount = value;
    InvalidateState();
}

std::int64_t ToolView::PlayerAmount() const { return player != nullptr ? player->ToolAmount(toolType) : 0; }

void ToolView::SetPlayer(Features::IPlayerData* value) {
    // Unsubscribes from the old player before the pointer is replaced, as the id is only
    // meaningful to that player's event.
    if (player != nullptr) player->EvConsumableItemChanged.Unsubscribe(playerSubscription);
    player = value;
    if (player != nullptr) {
        playerSubscription = player->EvConsumableItemChanged.Subscribe(
            [this](std::int32_t packedType, std::int64_t count) { OnConsumableItemChanged(packedType, count); });
    }
    SetToolsCount(PlayerAmount());
    // SetToolsCount returns early on an equal amount, so a redraw is requested here as well.
    InvalidateState();
}

void ToolView::OnExpose() {
    StateComponent::OnExpose();
    // Resets to a value that no amount of zero or more can equal, so the first reading registers
    // as a change.
    toolCount = -1;
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    SetPlayer(context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr);
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        counterSubscription = effects->evSetCounter().Subscribe(
            [this](ItemType itemType, std::int64_t count, float duration) { OnUpdateCounter(itemType, count, duration); });
        unblockSubscription = effects->evBarUnblock().Subscribe([this] { OnUnblock(); });
    }
}

void ToolView::OnDispose() {
    StateComponent::OnDispose();
    SetPlayer(nullptr);
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        effects->evSetCounter().Unsubscribe(counterSubscription);
        effects->evBarUnblock().Unsubscribe(unblockSubscription);
    }
}

void ToolView::OnConsumableItemChanged(std::int32_t packedType, std::int64_t value) {
    if (Core::PackedType::UnpackItemType(packedType) != toolType) return;
    const Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
    // The new value is dropped, not queued; OnUnblock fetches the current amount later.
    if (effects != nullptr && effects->BarUpdateBlocked()) return;
    SetToolsCount(value);
}

void ToolView::OnUpdateCounter(ItemType itemType, std::int64_t count, float) {
    // The count is an increment: with 4 shown, a delivery of 3 gives 7. OnUnblock then replaces
    // this running sum with the player's real amount.
    if (itemType == toolType) SetToolsCount(toolCount + count);
}

void ToolView::OnUnblock() { SetToolsCount(PlayerAmount()); }

void ToolView::OnUpdateState() {
    // The -1 of a view without a reading is also drawn as "0".
    if (auto* label = toolsCountText.Get()) label->SetText(toolCount <= 0 ? "0" : std::to_string(toolCount));
    auto* icon = toolIconImage.Get();
    if (icon == nullptr || toolSprites == nullptr) return;
    // Without a sprite for the type the icon keeps its previous picture.
    if (auto sprite = toolSprites->GetSpriteOrNull(static_cast<std::int32_t>(toolType))) icon->SetSprite(std::move(sprite));
}

}  // namespace Varko::Collecting
