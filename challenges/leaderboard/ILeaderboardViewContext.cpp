#include "challenges/leaderboard/ILeaderboardViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Leaderboard {

ILeaderboardViewContext* InstalledLeaderboardContextOrNull() {
    return dynamic_cast<ILeaderboardViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

LeaderboardController* InstalledLeaderboardOrNull() {
    ILeaderboardViewContext* context = InstalledLeaderboardContextOrNull();
    return context != nullptr ? context->LeaderboardOrNull() : nullptr;
}

}  // namespace Varko::Leaderboard
