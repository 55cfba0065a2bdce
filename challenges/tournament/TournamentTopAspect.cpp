/*
 * Answers each getter straight from the numbered and named fields of the wrapped item, a missing
 * score counting as 0. Rewards come through a cache member, and claiming applies the item's
 * default action.
 */
#include "challenges/tournament/TournamentTopAspect.h"

#include "server/items/Item.h"

namespace Varko::Tournament {

std::int32_t TournamentTopAspect::Index() const { return Item().Num1(); }
std::int32_t TournamentTopAspect::League() const { return Item().Num2(); }
std::int32_t TournamentTopAspect::Score() const { return Item().GetNum("score", 0); }
std::int64_t TournamentTopAspect::UserId() const { return Item().Num3(); }
const std::vector<BrisenKovald::Server::ItemUnit>& TournamentTopAspect::Rewards() { return rewards.Rewards(Item()); }
void TournamentTopAspect::Claim() { ApplyAction(BrisenKovald::Enums::ActionChoice::Default); }

}  // namespace Varko::Tournament
