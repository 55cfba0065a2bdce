/*
 * Works out whether a tool can be used from two sources, a running bonus and the player's own
 * stock, and reports it to the template. While enabled, the button listens to the bonus holder and
 * the player data, and an event of its own type runs ValidateState, which recomputes everything.
 * OnDisable drops both sources until the next OnEnable.
 */
#include "slot/bonuses/views/ToolUseButton.h"

#include <string>

#include <fmt/format.h>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IPlayerData.h"
#include "engine/ui/RichTextLabel.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/views/BonusViewContext.h"

namespace Varko::Bonuses {

// Subscription ids and source pointers are not copied, so a clone cannot cancel the subscriptions
// of its source.
ToolUseButton::ToolUseButton(const ToolUseButton& other)
    : Framework::GameBehaviour(other),
      bonusType(other.bonusType),
      toolType(other.toolType),
      isActive(other.isActive),
      isBonusActive(other.isBonusActive),
      count(other.count),
      mult(other.mult),
      factor(other.factor) {}

void ToolUseButton::OnCloned(const Engine::CloneMap& map) {
    count = map.Map(count);
    mult = map.Map(mult);
}

void ToolUseButton::OnEnable() {
    IBonusViewContext* context = BonusContextOrNull();
    holder = context != nullptr ? context->BonusHolderOrNull() : nullptr;
    player = context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr;
    if (holder != nullptr) {
        const auto onBonus = [this](BrisenKovald::Enums::BonusType type) {
            if (type == bonusType) ValidateState();
        };
        changedId = holder->evChanged.Subscribe(onBonus);
        addedId = holder->evAdded.Subscribe(onBonus);
        removedId = holder->evRemoved.Subscribe(onBonus);
    }
    if (player != nullptr) {
        toolsId = player->EvToolsChanged.Subscribe([this](std::int64_t, BrisenKovald::Enums::ItemType type) {
            if (type == toolType) ValidateState();
        });
    }
    // Events raised while the button was off were missed, so the state is computed afresh.
    ValidateState();
}

void ToolUseButton::OnDisable() {
    if (holder != nullptr) {
        holder->evChanged.Unsubscribe(changedId);
        holder->evAdded.Unsubscribe(addedId);
        holder->evRemoved.Unsubscribe(removedId);
    }
    if (player != nullptr) player->EvToolsChanged.Unsubscribe(toolsId);
    // With both sources null, a ValidateState call while disabled reports the tool as unusable
    // with a count of 0.
    holder = nullptr;
    player = nullptr;
}

void ToolUseButton::ValidateState() {
    BonusAspectBase* bonus = nullptr;
    const bool running = holder != nullptr && holder->TryGetOneBonus(bonusType, bonus);
    const std::int64_t amount = player != nullptr ? player->ToolAmount(toolType) : 0;
    // Stored before the events are raised, so a listener that calls CanUseTool already gets the
    // new answer.
    canUseTool = running || amount > 0;
    // A running bonus with 0 tools sends true here and true to isBonusActive; no bonus and 2 tools
    // send true and false; neither sends false to both.
    isActive.Invoke(running || amount > 0);
    isBonusActive.Invoke(running);
    if (Engine::RichTextLabel* label = count.Get()) label->SetText(std::to_string(amount));
    if (Framework::TextFormatEntity* text = mult.Get()) text->SetFormatItem(Framework::TextFormatItem::FromRawText("text", fmt::format("{:.7g}", factor)));
}

void ToolUseButton::SetFactor(float value) {
    // An unchanged factor returns early and raises no events.
    if (value == factor) return;
    factor = value;
    ValidateState();
}

}  // namespace Varko::Bonuses
