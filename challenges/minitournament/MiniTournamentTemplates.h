#pragma once
// The code-built templates that every mini-tournament style's bundle refers to.

#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Varko::MiniTournament {

/// One template per screen of a style bundle (the same for every style in this client), registered
/// under "Varko/MiniTournament/<name>"; a style bundle refers to them from its own paths.
class MiniTournamentTemplates final {
public:
    MiniTournamentTemplates() = delete;

    /// (path below "Assets/Varko/MiniTournament/<style>/" without ".prefab", registered template).
    [[nodiscard]] static const std::vector<std::pair<std::string_view, std::string_view>>& StyleTemplates();
    /// The style bundle's reel overrides, below the style's folder.
    static constexpr std::string_view OVERRIDES_PATH = "Config/BanditOverrides.asset";
    static void RegisterAll();
    /// The HUD's place of the running style's icon (`MiniTournamentIconContainer`), under `hud`.
    static void BuildIconContainer(Engine::GameObject& hud);
};

}  // namespace Varko::MiniTournament
