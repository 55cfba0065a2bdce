/*
 * Gives the raid item's generic numbers, flags and keys named readings, and turns the player's
 * choices into item actions. Most getters read the item afresh on each call, while the bank and
 * the two base rewards go through caches. OnUpdate drops those caches, logs the new state and then
 * hands over to the base class.
 */
#include "locations/raid/ActionRaidAspect.h"

#include "engine/Log.h"
#include "locations/attack/ActionAttackAspect.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"

namespace Varko::Locations {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemUnit;

namespace {
const char* Bool(bool value) { return value ? "True" : "False"; }
}  // namespace

ActionRaidAspect::ActionRaidAspect()
    : bank([](const BrisenKovald::Server::Item& item) {
          // The bank's type and amount come from different places: the type is shared with the
          // base reward through baseRewardType, and the amount is the item's first number.
          return ItemUnit::FromPackedType(item.GetNum("baseRewardType", 0), item.Num1());
      }) {}

std::int64_t ActionRaidAspect::TargetId() const { return Item().Num3(); }
const ItemUnit& ActionRaidAspect::Bank() { return bank.Get(Item()); }
bool ActionRaidAspect::Active() const { return Item().DescBool("active"); }
bool ActionRaidAspect::ReadyToClaim() const { return Item().DescBool("claim"); }
bool ActionRaidAspect::WaitStart() const { return Item().DescBool("disabled"); }
// AttemptsNum in the header subtracts this from ATTEMPTS, so a stored 1 leaves 3 - 1 = 2 keys.
std::int32_t ActionRaidAspect::OpenedNum() const { return Item().Num2(); }
std::int32_t ActionRaidAspect::UsedPositions() const { return Item().GetNum("used", 0); }
bool ActionRaidAspect::UsedPremium() const { return Item().GetFlag("premiumAd"); }
std::int32_t ActionRaidAspect::Stolen() const { return Item().GetNum("stolen", 0); }
std::int32_t ActionRaidAspect::Bet() const { return Item().GetNum("bet", 0); }
// A missing key reads as 1, the neutral factor, where the other numeric keys here fall back to 0.
std::int32_t ActionRaidAspect::ChainFactor() const { return Item().GetNum("chainFactor", 1); }
std::int32_t ActionRaidAspect::AdvBonusIdx() const { return Item().GetNum("advBonusIdx", 0); }
ItemUnit ActionRaidAspect::AdvSkipCost() const { return ItemUnit::Unpack(Item().GetNum("advSkipCost", 0)); }
bool ActionRaidAspect::HasAdvBonus() const { return Item().GetFlag("hasNextAdv"); }
const ItemUnit& ActionRaidAspect::BaseReward() { return baseReward.Get(Item()); }
const ItemUnit& ActionRaidAspect::BaseRewardBase() { return baseRewardBase.Get(Item()); }
std::vector<std::int32_t> ActionRaidAspect::Bonuses() const { return ReadAdvBonuses(Item()); }

void ActionRaidAspect::Select(std::int32_t index) { ApplyAction(Enums::ActionChoice::Collect, index); }

// Both ids travel in a single Select action, the game id as the third argument and the social id
// as the name.
void ActionRaidAspect::SetupFriend(const std::string& socialId, std::int64_t gameId) {
    ApplyAction(BrisenKovald::Server::ActionArgs().WithChoice(Enums::ActionChoice::Select).WithArg3(gameId).WithName(socialId));
}

void ActionRaidAspect::CollectReward() { ApplyAction(Enums::ActionChoice::Activate); }
void ActionRaidAspect::ConfirmAdvWasShown() { ApplyAction(Enums::ActionChoice::BuyAndActivate); }
void ActionRaidAspect::BuySkipAds() { ApplyAction(Enums::ActionChoice::Default); }

// The caches must be dropped before the log lines, because those call Bank() and BaseReward() and
// would otherwise read values of the previous item state.
void ActionRaidAspect::OnUpdate() {
    bank.Invalidate();
    baseReward.Invalidate();
    baseRewardBase.Invalidate();
    // An active raid that still waits for its start takes the short form too.
    if (!Active() || WaitStart()) {
        Engine::Log::InfoF("ActionRaid Target={0}, Bank={1}, Active={2} (wait={3} hasRewardToClaim={4})", TargetId(),
                           Bank().ToString(), Bool(Active()), Bool(WaitStart()), Bool(ReadyToClaim()));
    } else {
        Engine::Log::InfoF("ActionRaid ACTIVE Target={0}, Bank={1}, Opened={2}, Stolen={3}, Bet={4} hasRewardToClaim={5} "
                           "Reward={6} Premium={7}",
                           TargetId(), Bank().ToString(), OpenedNum(), Stolen(), Bet(), Bool(ReadyToClaim()),
                           BaseReward().ToString(), Bool(UsedPremium()));
    }
    AspectBase::OnUpdate();
}

}  // namespace Varko::Locations
