/*
 * Reads the running game's state from the item's fields and sends the player's decisions as bare
 * action choices. Plain numbers and flags are read from the item on each call, while the unit
 * values go through caches that OnUpdate drops.
 */
#include "minigames/collecting/ActionCollectAspect.h"

#include <string>

#include "server/items/Item.h"

namespace Varko::Collecting::Client {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Server::ItemUnit;

std::int32_t ActionCollectAspect::Step() const { return Item().Num1(); }
std::int32_t ActionCollectAspect::Bet() const { return Item().GetNum("bet", 0); }
std::int32_t ActionCollectAspect::Factor() const { return Item().GetNum("factor", 0); }
// Defaults to 1, unlike the other numbers here, which default to 0.
std::int32_t ActionCollectAspect::ChainFactor() const { return Item().GetNum("chainFactor", 1); }
bool ActionCollectAspect::WaitRestart() const { return Item().DescBool("disabled"); }
bool ActionCollectAspect::ReadyToClaim() const { return Item().DescBool("claim"); }
const ItemUnit& ActionCollectAspect::Reward() { return rewardCache.Get(Item()); }
const std::vector<ItemUnit>& ActionCollectAspect::BonusPack() { return bonusPackCache.Rewards(Item()); }
const ItemUnit& ActionCollectAspect::RestartCost() { return restartCostCache.Get(Item()); }
const ItemUnit& ActionCollectAspect::RestartAltCost() { return restartAltCostCache.Get(Item()); }

ItemUnit ActionCollectAspect::AdvSkipCost() const { return ItemUnit::Unpack(Item().GetNum("advSkipCost", 0)); }
bool ActionCollectAspect::UsedPremium() const { return Item().GetFlag("premiumAd"); }
bool ActionCollectAspect::HasAdvBonus() const { return Item().GetFlag("hasNextAdv"); }
std::int32_t ActionCollectAspect::AdvBonusIdx() const { return Item().GetNum("advBonusIdx", 0); }

// The keys are numbered from 0, and a missing key reads as -1, which ends the ladder. Values 50
// and 100 with no third key give {50, 100}; a 0 is kept as a step, and a gap hides every later
// key.
std::vector<std::int32_t> ActionCollectAspect::Bonuses() const {
    std::vector<std::int32_t> ladder;
    for (std::int32_t i = 0;; ++i) {
        const std::int32_t percent = Item().GetNum("advBonusInPercent" + std::to_string(i), -1);
        if (percent < 0) break;
        ladder.push_back(percent);
    }
    return ladder;
}

// Some operations share a choice: PayForRestart and CollectReward both send Collect,
// PayAltForRestart and ConfirmAdvWasShown both send BuyAndActivate. The choice alone does not tell
// them apart, so each must be called in the matching state of the game.
void ActionCollectAspect::Select() { ApplyAction(ActionChoice::Activate); }
void ActionCollectAspect::PayForRestart() { ApplyAction(ActionChoice::Collect); }
void ActionCollectAspect::PayAltForRestart() { ApplyAction(ActionChoice::BuyAndActivate); }
void ActionCollectAspect::SkipRestart() { ApplyAction(ActionChoice::MarkRead); }
void ActionCollectAspect::CollectReward() { ApplyAction(ActionChoice::Collect); }
void ActionCollectAspect::ConfirmAdvWasShown() { ApplyAction(ActionChoice::BuyAndActivate); }
void ActionCollectAspect::BuySkipAds() { ApplyAction(ActionChoice::Default); }

// The caches are dropped before the base class runs, so that whatever reads a value during its
// update decodes the new item.
void ActionCollectAspect::OnUpdate() {
    rewardCache.Invalidate();
    bonusPackCache.Invalidate();
    restartCostCache.Invalidate();
    restartAltCostCache.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::Collecting::Client
