#pragma once
// The style asset of a team competition: each team's look and the windows' templates.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "engine/render/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Varko::Competition {

/// One team's sprites; a reference that did not resolve is null.
struct CompetitionTeamConfig {
    Engine::SpritePtr badge;
    Engine::SpritePtr badgeBig;
    Engine::SpritePtr barImage;
    Engine::SpritePtr barBack;
    Engine::SpritePtr barSmallImage;
};

/// Stored as {"$type": "CompetitionConfig", "teams": [{"badge": {"$ref": "<sprite>"}, ...}, ...],
/// "competitionOfferPopUp": "<template path>", ...} at "Assets/Varko/Competition/<style>/
/// CompetitionConfig.asset" in the style's bundle. A team's look is `teams[team id mod count]`.
class CompetitionConfig final : public Framework::Bundles::Asset {
public:
    std::vector<CompetitionTeamConfig> teams;
    std::string competitionOfferPopUp;
    std::string competitionWinPopUp;
    std::string competitionLosePopUp;
    std::string competitionTopScreen;
    std::string teamGoUpNotification;
    std::string teamGoDownNotification;

    /// The project path of a style's asset.
    [[nodiscard]] static std::string PathOf(const std::string& style);

    /// The registered template under a path field, or null when it is empty or names none.
    [[nodiscard]] static Engine::GameObject* TemplateOrNull(const std::string& path);

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static std::shared_ptr<CompetitionConfig> FromJson(const nlohmann::json& json,
                                                                     Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Competition
