/*
 * Builds the table of leagues from JSON and looks leagues up by a number that starts at 1. Wrongly
 * shaped input gives an empty table or blank entries, not a null table, so it is the lookup whose
 * null callers have to handle.
 */
#include "challenges/tournament/TournamentLeaguesDesc.h"

#include <nlohmann/json.hpp>

#include "assets/bundles/Sprite.h"

namespace Varko::Tournament {

const TournamentLeagueDesc* TournamentLeaguesDesc::FindLeagueDescByIndex(std::int32_t league) const {
    // League 1 is entry 0 and league 3 is entry 2. The pointer returned points into the vector, so
    // it holds only while the desc lives and its list is unchanged.
    if (league < 1 || league > TotalLeaguesCount()) return nullptr;
    return &leagues[static_cast<std::size_t>(league - 1)];
}

const Framework::Bundles::AssetType& TournamentLeaguesDesc::Type() {
    static const Framework::Bundles::AssetType type{"TournamentLeaguesDesc", &Framework::Bundles::LoadJsonAsset<TournamentLeaguesDesc>};
    return type;
}

std::shared_ptr<TournamentLeaguesDesc> TournamentLeaguesDesc::FromJson(const nlohmann::json& json,
                                                                       Framework::Bundles::AssetLoadContext& context) {
    auto desc = std::make_shared<TournamentLeaguesDesc>();
    if (!json.is_object()) return desc;
    const auto leagues = json.find("leagues");
    if (leagues == json.end() || !leagues->is_array()) return desc;
    for (const auto& entry : *leagues) {
        TournamentLeagueDesc league;
        if (entry.is_object()) {
            if (const auto icon = entry.find("cupIcon"); icon != entry.end()) {
                if (auto sprite = Framework::Bundles::SpriteOrNull(*icon, context)) league.cupIcon = sprite->ViewSprite();
            }
            league.leagueNameTextId = Framework::Bundles::TextOrEmpty(entry, "leagueNameTextId");
        }
        // Pushed outside the object check because position is the league's number: dropping a bad
        // second entry would turn league 3 into league 2.
        desc->leagues.push_back(std::move(league));
    }
    return desc;
}

}  // namespace Varko::Tournament
