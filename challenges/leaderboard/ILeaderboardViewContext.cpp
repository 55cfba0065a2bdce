/*
 * Looks up the context registered in `Contexts` and, through it, the leaderboards, afresh on each
 * call; either may be null, so callers check before use.
 */
#include "challenges/leaderboard/ILeaderboardViewContext.h"

#include "core/views/framework/Contexts.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Leaderboard {

ILeaderboardViewContext* InstalledLeaderboardContextOrNull() {
    return Framework::Contexts::Find<ILeaderboardViewContext>();
}

LeaderboardController* InstalledLeaderboardOrNull() {
    ILeaderboardViewContext* context = InstalledLeaderboardContextOrNull();
    return context != nullptr ? context->LeaderboardOrNull() : nullptr;
}

}  // namespace Varko::Leaderboard
