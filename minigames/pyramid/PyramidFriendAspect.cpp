/*
 * Reads a friend's data straight from the item on each call, except the bonus and the invite
 * rewards, which come from caches that `OnUpdate` clears. The three actions pass a choice to
 * `ApplyAction` and change none of the aspect's own fields.
 */
#include "minigames/pyramid/PyramidFriendAspect.h"

#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Pyramid {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

std::int64_t PyramidFriendAspect::UserId() const { return Item().Num3(); }
std::int64_t PyramidFriendAspect::LastSeen() const { return Item().Num4(); }
bool PyramidFriendAspect::SlapFromFriend() const { return Item().Bit(); }
bool PyramidFriendAspect::Active() const { return Item().DescBool("active"); }
std::int32_t PyramidFriendAspect::Level() const { return Item().GetNum("level", 1); }
std::int32_t PyramidFriendAspect::SubLevel() const { return Item().GetNum("subLevel", 0); }

const ItemUnit& PyramidFriendAspect::Bonus() const { return bonus.Get(Item()); }

const std::vector<ItemOrBonus>& PyramidFriendAspect::Rewards() const { return rewards.Rewards(Item().GetNums(), 0, 0); }

void PyramidFriendAspect::SlapFriend() { ApplyAction(Enums::ActionChoice::Activate); }
void PyramidFriendAspect::CollectBonus() { ApplyAction(Enums::ActionChoice::Collect); }
void PyramidFriendAspect::ClaimInviteReward() { ApplyAction(Enums::ActionChoice::MarkRead); }

void PyramidFriendAspect::OnCreate() {
    // Built from the item id, not the user id: item 42 gives "PyramidFriendAspect_42". It is set
    // before the base call so that code reached from there can already use the name.
    timestampId = "PyramidFriendAspect_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

void PyramidFriendAspect::OnUpdate() {
    // Both caches are cleared before the log below reads them; otherwise the log and later readers
    // would get values from before the update.
    bonus.Invalidate();
    rewards.Invalidate();
    const auto& invite = Rewards();
    if (!invite.empty()) {
        Engine::Log::InfoF("[PyramidFriendAspect][{0}] Level {1}. Bonus {2}. Has {3} rewards. First is {4}", UserId(), Level(),
                           Bonus().ToString(), invite.size(), invite.front().ToString());
    } else {
        Engine::Log::InfoF("[PyramidFriendAspect][{0}] Level {1}. Bonus {2}", UserId(), Level(), Bonus().ToString());
    }
    AspectBase::OnUpdate();
}

}  // namespace Varko::Pyramid
