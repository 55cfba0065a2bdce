#pragma once
// The leagues' cups and names, by league number.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "engine/render/Sprite.h"

namespace Varko::Tournament {

/// One league: its cup and the string-table id of its name.
struct TournamentLeagueDesc {
    Engine::SpritePtr cupIcon;
    std::string leagueNameTextId;
};

/// Data asset "Assets/Configs/TournamentLeagues.asset" (`ConfigManager::GetTournamentLeaguesDesc`):
/// {"leagues": [{"cupIcon": {"$ref": sprite path}, "leagueNameTextId": id}, ...]}, league 1
/// first. An entry that is not an object still takes its place (no cup, no name).
class TournamentLeaguesDesc final : public Framework::Bundles::Asset {
public:
    std::vector<TournamentLeagueDesc> leagues;

    /// The league by its number (from 1); null outside the list.
    [[nodiscard]] const TournamentLeagueDesc* FindLeagueDescByIndex(std::int32_t league) const;
    [[nodiscard]] std::int32_t TotalLeaguesCount() const { return static_cast<std::int32_t>(leagues.size()); }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    [[nodiscard]] static std::shared_ptr<TournamentLeaguesDesc> FromJson(const nlohmann::json& json,
                                                                         Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Tournament
