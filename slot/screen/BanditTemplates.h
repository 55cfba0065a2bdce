#pragma once
// The code-built main slot screen.

namespace Engine {
class GameObject;
}

namespace Varko::Bandit {

/// The screen template every location's slot bundle names: the `Bandit` root (tag
/// "Varko/UI/Bandit") with the reels and spin button, the bet button in its container, the bet
/// pop-up, the score line, the raid target, the touch blocker, the effect container and the
/// personal-event bar's place; its configuration holds the spin scenarios, the extra-symbol rows
/// and the win effects.
class BanditTemplates final {
public:
    BanditTemplates() = delete;
    static constexpr const char* SCREEN = "Assets/Varko/Bandit/Templates/Bandit.prefab";
    static constexpr const char* BET_NOTICE = "Assets/Varko/Bandit/_Common/Templates/BetChangedNotice";
    /// The bet pop-up the screen carries (`BetInfoView` with its appear and disappear animation).
    static constexpr const char* BET_INFO = "Assets/Varko/Bandit/_Common/Templates/BetInfo";
    /// A challenge's slot screen: `BanditChallenge` with the reels, the coin bets, the score line,
    /// the touch blocker and the effect container; its lines pay tokens.
    static constexpr const char* CHALLENGE_SCREEN = "Assets/Varko/Bandit/Templates/BanditChallenge.prefab";
    /// The tournament score effect both screens make for a win's tournament points (given its
    /// component where the tournament's templates are known).
    static constexpr const char* SCORES_FX = "Assets/Varko/Bandit/Templates/TournamentScoresFx.prefab";

    static void RegisterAll();
};

}  // namespace Varko::Bandit
