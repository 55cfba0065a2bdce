/*
 * Builds a competition's style asset from JSON and finds it and its window templates by path.
 * Type() ties the asset's type name to the loader that ends in FromJson. Sprites are resolved
 * during loading, while window paths stay text until TemplateOrNull looks them up.
 */
#include "challenges/competition/CompetitionConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Sprite.h"
#include "assets/bundles/Asset.h"

namespace Varko::Competition {

namespace Bundles = Framework::Bundles;
using Bundles::TextOrEmpty;

std::string CompetitionConfig::PathOf(const std::string& style) {
    return "Assets/Varko/Competition/" + style + "/CompetitionConfig.asset";
}

Engine::GameObject* CompetitionConfig::TemplateOrNull(const std::string& path) {
    return Bundles::TemplateOrNull(path);
}

const Bundles::AssetType& CompetitionConfig::Type() {
    // Built on the first call and shared afterwards, so every caller gets a reference to the same
    // object.
    static const Bundles::AssetType type{"CompetitionConfig", &Bundles::LoadJsonAsset<CompetitionConfig>};
    return type;
}

std::shared_ptr<CompetitionConfig> CompetitionConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("CompetitionConfig is not an object");
    auto config = std::make_shared<CompetitionConfig>();
    if (const auto it = json.find("teams"); it != json.end() && it->is_array()) {
        for (const auto& entry : *it) {
            CompetitionTeamConfig team;
            if (entry.is_object()) {
                const auto sprite = [&](const char* key) {
                    const auto found = entry.find(key);
                    // A missing key and a reference that does not resolve both give a null sprite,
                    // so one bad picture does not fail the whole asset.
                    const auto asset = found != entry.end() ? Bundles::SpriteOrNull(*found, context) : nullptr;
                    return asset ? asset->ViewSprite() : nullptr;
                };
                team.badge = sprite("badge");
                team.badgeBig = sprite("badgeBig");
                team.barImage = sprite("barImage");
                team.barBack = sprite("barBack");
                team.barSmallImage = sprite("barSmallImage");
            }
            // An entry that is not an object still takes its place, with null sprites, because
            // teams find their look by position. Dropping the middle one of three would give team
            // 2 the look at index 0 instead of index 2.
            config->teams.push_back(std::move(team));
        }
    }
    config->competitionOfferPopUp = TextOrEmpty(json, "competitionOfferPopUp");
    config->competitionWinPopUp = TextOrEmpty(json, "competitionWinPopUp");
    config->competitionLosePopUp = TextOrEmpty(json, "competitionLosePopUp");
    config->competitionTopScreen = TextOrEmpty(json, "competitionTopScreen");
    config->teamGoUpNotification = TextOrEmpty(json, "teamGoUpNotification");
    config->teamGoDownNotification = TextOrEmpty(json, "teamGoDownNotification");
    return config;
}

}  // namespace Varko::Competition
