/*
 * Turns the attack minigame's item into typed values and sends the player's choices back as
 * actions on that item. Plain getters read the item on every call and fall back to a default when
 * a field is absent. The two base rewards go through caches instead, which hold until `OnUpdate`
 * invalidates them. Nothing here changes the item itself, so a sent action shows in the getters
 * only once the item has been updated.
 */
#include "locations/attack/ActionAttackAspect.h"

#include "engine/Log.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"

namespace Varko::Locations {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemUnit;

// Steps must be numbered from 0 without a gap, because the first absent or negative one ends the
// ladder. A zero percent is kept: 10, 0, 25 and then no fourth field gives {10, 0, 25}, while a
// missing step 1 gives {10}.
std::vector<std::int32_t> ReadAdvBonuses(const BrisenKovald::Server::Item& item) {
    std::vector<std::int32_t> bonuses;
    for (std::int32_t i = 0;; ++i) {
        const std::int32_t percent = item.GetNum("advBonusInPercent" + std::to_string(i), -1);
        if (percent < 0) break;
        bonuses.push_back(percent);
    }
    return bonuses;
}

std::int64_t ActionAttackAspect::TargetId() const { return Item().Num3(); }
std::int64_t ActionAttackAspect::RandomTargetId() const { return Item().Num4(); }
bool ActionAttackAspect::FriendTarget() const { return Item().Bit(); }
std::int32_t ActionAttackAspect::Seed() const { return Item().Seed(); }
std::int32_t ActionAttackAspect::Bet() const { return Item().GetNum("bet", 0); }
// An item without either count reads as one shot available and none fired.
std::int32_t ActionAttackAspect::ShotsAvailable() const { return Item().GetNum("shots", 1); }
std::int32_t ActionAttackAspect::ShotsFired() const { return Item().GetNum("shotsFired", 0); }
std::int32_t ActionAttackAspect::ChainFactor() const { return Item().GetNum("chainFactor", 1); }
std::int32_t ActionAttackAspect::AdvBonusIdx() const { return Item().GetNum("advBonusIdx", 0); }
ItemUnit ActionAttackAspect::AdvSkipCost() const { return ItemUnit::Unpack(Item().GetNum("advSkipCost", 0)); }
bool ActionAttackAspect::HasAdvBonus() const { return Item().GetFlag("hasNextAdv"); }
bool ActionAttackAspect::UsedPremium() const { return Item().GetFlag("premiumAd"); }
bool ActionAttackAspect::Active() const { return Item().DescBool("active"); }
bool ActionAttackAspect::ReadyToClaim() const { return Item().DescBool("claim"); }
// Not const, since reading may refill the cache. Copy the unit if it must outlive the next update.
const ItemUnit& ActionAttackAspect::BaseReward() { return baseReward.Get(Item()); }
const ItemUnit& ActionAttackAspect::BaseRewardBase() { return baseRewardBase.Get(Item()); }
std::vector<std::int32_t> ActionAttackAspect::Bonuses() const { return ReadAdvBonuses(Item()); }

void ActionAttackAspect::Select(std::int32_t index) { ApplyAction(Enums::ActionChoice::Activate, index); }
void ActionAttackAspect::ChangeFriendTarget() { ApplyAction(Enums::ActionChoice::Watched); }
void ActionAttackAspect::RevertRandomTarget() { ApplyAction(Enums::ActionChoice::MarkRead); }

// Sends the same choice as `CollectReward`; in the action only the game id and the social id as
// name set the two apart.
void ActionAttackAspect::SelectFriend(const std::string& socialId, std::int64_t gameId) {
    ApplyAction(BrisenKovald::Server::ActionArgs().WithChoice(Enums::ActionChoice::Collect).WithArg3(gameId).WithName(socialId));
}

void ActionAttackAspect::CollectReward() { ApplyAction(Enums::ActionChoice::Collect); }
void ActionAttackAspect::ConfirmAdvWasShown() { ApplyAction(Enums::ActionChoice::BuyAndActivate); }
void ActionAttackAspect::BuySkipAds() { ApplyAction(Enums::ActionChoice::Default); }

void ActionAttackAspect::OnUpdate() {
    // Both caches must be dropped before the log line, which reads `BaseReward()` and would
    // otherwise print the reward from before the update.
    baseReward.Invalidate();
    baseRewardBase.Invalidate();
    Engine::Log::InfoF("ActionAttack Target={0}, Bet={1}, Active={2} {3}/{4} HasRewardToClaim={5} Reward={6} Premium={7}",
                       TargetId(), Bet(), Active() ? "True" : "False", ShotsFired(), ShotsAvailable(),
                       ReadyToClaim() ? "True" : "False", BaseReward().ToString(), UsedPremium() ? "True" : "False");
    AspectBase::OnUpdate();
}

}  // namespace Varko::Locations
