#pragma once
// The code-built templates of the league tournament's configured windows and screen.

#include <string>

namespace Engine {
class GameObject;
}

namespace Varko::Tournament {

/// Each builds one configured template (the game configuration's field of the same name); the
/// pop-up catalogue registers them.
class TournamentTemplates final {
public:
    TournamentTemplates() = delete;

    static void BuildScreen(Engine::GameObject& root);
    static void BuildNotification(Engine::GameObject& root);
    static void BuildResultPopup(Engine::GameObject& root);
    static void BuildLockedPopup(Engine::GameObject& root);
    static void BuildNextTournamentPopup(Engine::GameObject& root);
    static void BuildRulesPopup(Engine::GameObject& root);
    /// Gives a score effect template its `TournamentScoresEffect` (with its text) when it has none.
    static void AddScoresEffect(Engine::GameObject& root);
    /// The HUD's tournament widget (`TournamentNotifications`: cup and change badges, the end's
    /// timer, the place), under `hud`.
    static void BuildHudWidget(Engine::GameObject& hud);
    /// One standings row.
    static void BuildPlayerWidget(Engine::GameObject& root);
    /// The leagues asset this build ships ("Assets/Configs/TournamentLeagues.asset"): five leagues
    /// named "ui.tournament.league1".."ui.tournament.league5", without cup art.
    [[nodiscard]] static std::string LeaguesJson();
};

}  // namespace Varko::Tournament
