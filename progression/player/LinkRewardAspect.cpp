/*
 * Reads the link reward's units from its server item through a cache and passes the claim on as an
 * item action.
 */
#include "progression/player/LinkRewardAspect.h"

#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Player {

const std::vector<BrisenKovald::Server::ItemUnit>& LinkRewardAspect::Rewards() { return rewards.Rewards(Item()); }

bool LinkRewardAspect::CanClaim() const { return Item().DescBool("active"); }

void LinkRewardAspect::Claim() { ApplyAction(BrisenKovald::Enums::ActionChoice::Default); }

void LinkRewardAspect::OnUpdate() {
    // Must come before the log line, whose Rewards() call would otherwise count units cached from
    // the item's earlier state.
    rewards.Invalidate();
    Engine::Log::InfoF("[LinkRewardAspect] [OnUpdate] CanClaim={0}, Has {1} rewards", CanClaim() ? "True" : "False",
                       Rewards().size());
    AspectBase::OnUpdate();
}

}  // namespace Varko::Player
