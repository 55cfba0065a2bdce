#pragma once
// The jackpot's windows: their `Show` functions and code-built templates, and the HUD's jackpot bar.

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Jackpot {

class JackpotAspect;
class JackpotMinigame;
class PersonalJackpot;

struct JackpotPopUps final {
    JackpotPopUps() = delete;

    static constexpr std::string_view INFO = "Jackpot/JackpotInfo";
    /// The game configuration's field of the roulette window.
    static constexpr std::string_view ROULETTE_FIELD = "JackpotRouletteTemplate";
    static constexpr const char* CHECKPOINT_TEMPLATE = "Assets/Varko/Jackpot/Templates/JackpotCheckpoint";
    /// The checkpoint's animation: at its end it reports completion and destroys its copy.
    static constexpr float CHECKPOINT_SECONDS = 1.0F;
    static constexpr const char* SPLASH_TEMPLATE = "Assets/Varko/Jackpot/Templates/JackpotDotsSplash";
    /// The roulette win's fly effect (`JackpotInRouletteWin_FX`): whoever makes a copy calls its
    /// `Init` in the same frame; its appearance sends `BaseShieldAppeared` after
    /// `ROULETTE_WIN_APPEAR_SECONDS`, and its last flight's state ("WithCoins" or "FlyLast") ends
    /// `ROULETTE_WIN_END_SECONDS` later by destroying the copy.
    static constexpr const char* ROULETTE_WIN_TEMPLATE = "Assets/Varko/Jackpot/Templates/JackpotInRouletteWin";
    static constexpr const char* ROULETTE_WIN_PIECE_TEMPLATE = "Assets/Varko/Jackpot/Templates/JackpotInRouletteWinPiece";
    static constexpr float ROULETTE_WIN_APPEAR_SECONDS = 0.2F;
    static constexpr float ROULETTE_WIN_END_SECONDS = 0.5F;

    /// The information window (tag ShowJackpot).
    static void ShowJackpotInfo(Core::PopUpFactory& factory);
    /// The roulette window for `ja`, only while some jackpot is active; null otherwise or when
    /// the template is missing.
    static JackpotMinigame* ShowJackpotMiniGame(Core::PopUpFactory& factory, PersonalJackpot& jackpots, JackpotAspect* ja);

    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();
    static void RegisterTemplates();
    /// The roulette window's template (a configured one).
    static void BuildRouletteWindow(Engine::GameObject& root);
    /// "JackpotBar": the HUD's jackpot bar (tag "Varko/UI/JackpotBar"), a tap opening the
    /// information window.
    static void BuildJackpotBar(Engine::GameObject& root);
};

}  // namespace Varko::Jackpot
