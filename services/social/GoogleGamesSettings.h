#pragma once
// The Play Games project's values: settings of the build, never literals in the tree.

#include <map>
#include <string>

#include "server/protocol/Enums.h"

namespace Varko::GoogleGames {

struct GoogleGamesSettings {
    /// The web client id of the game's back end, sent with every server auth code.
    std::string clientId;
    /// The platform achievement id of each game achievement; a game achievement without one
    /// never reaches the platform.
    std::map<BrisenKovald::Enums::AchievementId, std::string> achievementIds;
};

}  // namespace Varko::GoogleGames
