#pragma once
// The code-built templates of the slot win effects and the slot configuration's effect rows.

#include <string_view>
#include <vector>

namespace Varko::Bandit {
struct BanditConfig;
struct WinAnimDesc;
}

namespace Varko::FX {

/// Each template's root carries its effect with an animator that knows the effect's triggers,
/// bools and states; the animation events are the effects' named calls (registered here), which a
/// template's animation would send. Main thread only.
struct WinEffectTemplates final {
    WinEffectTemplates() = delete;

    /// The shield effect's shadow fading out with the spins given back.
    static constexpr float SHADOW_FADE_SECONDS = 0.5F;
    static constexpr const char* GOLD_BAR = "Assets/Varko/Bandit/_Common/WinEffects/GoldBarWin";
    static constexpr const char* COINS_CC = "Assets/Varko/Bandit/_Common/WinEffects/CoinsWinCC";
    static constexpr const char* COINS_BB = "Assets/Varko/Bandit/_Common/WinEffects/CoinsWinBB";
    static constexpr const char* COINS_B = "Assets/Varko/Bandit/_Common/WinEffects/CoinsWinB";
    static constexpr const char* COINS_C = "Assets/Varko/Bandit/_Common/WinEffects/CoinsWinC";
    static constexpr const char* COINS_LINE = "Assets/Varko/Bandit/_Common/WinEffects/CoinsWinLine";
    static constexpr const char* ATTACK = "Assets/Varko/Bandit/_Common/WinEffects/AttackWin";
    static constexpr const char* RAID = "Assets/Varko/Bandit/_Common/WinEffects/RaidWin";
    static constexpr const char* COLLECT = "Assets/Varko/Bandit/_Common/WinEffects/CollectWin";
    static constexpr const char* RAID_AVATAR = "Assets/Varko/Bandit/_Common/WinEffects/RaidAvatar";
    static constexpr const char* ENERGY = "Assets/Varko/Bandit/_Common/WinEffects/EnergyWin";
    static constexpr const char* SHIELD = "Assets/Varko/Bandit/_Common/WinEffects/ShieldWin";
    static constexpr const char* EVENT = "Assets/Varko/Bandit/_Common/WinEffects/PersonalEventWin";
    static constexpr const char* EVENT2 = "Assets/Varko/Bandit/_Common/WinEffects/PersonalEventWin2";
    /// The jackpot's gold bars flying to the jackpot bar (tag "Varko/FX/GoldbarBanditEffect").
    static constexpr const char* JACKPOT_WIN = "Assets/Varko/Bandit/_Common/WinEffects/JackpotWin";
    /// A challenge line's tokens flying to the challenge header.
    static constexpr const char* TOKENS = "Assets/Varko/Bandit/_Common/WinEffects/TokensWin";
    // Their parts
    static constexpr const char* GOLD_PIECE = "Assets/Varko/Bandit/_Common/WinEffects/Templates/GoldBarPiece";
    static constexpr const char* ENERGY_PIECE = "Assets/Varko/Bandit/_Common/WinEffects/Templates/EnergyPiece";
    static constexpr const char* SHIELD_PIECE = "Assets/Varko/Bandit/_Common/WinEffects/Templates/ShieldPiece";
    static constexpr const char* EVENT_PIECE = "Assets/Varko/Bandit/_Common/WinEffects/Templates/EventPiece";
    static constexpr const char* SPLASH = "Assets/Varko/Bandit/_Common/WinEffects/Templates/DotsSplash";
    static constexpr const char* COUNT_SPLASH = "Assets/Varko/Bandit/_Common/WinEffects/Templates/CountSplash";
    static constexpr const char* COMBO_BADGE = "Assets/Varko/Bandit/_Common/WinEffects/Templates/CoinsCombo";
    static constexpr const char* SPINS_RETURN = "Assets/Varko/Bandit/_Common/WinEffects/Templates/SpinsReturn";
    static constexpr const char* TOKEN_PIECE = "Assets/Varko/Bandit/_Common/WinEffects/Templates/TokenPiece";
    static constexpr const char* MULTIPLIER_SPLASH = "Assets/Varko/Bandit/_Common/WinEffects/Templates/MultiplierSplash";

    /// Registers every template and the effects' animation events.
    static void RegisterAll();
    static void RegisterAnimationEvents();
    /// The effects a slot screen's bundle refers to, by path.
    [[nodiscard]] static const std::vector<std::string_view>& BundlePaths();
    /// The slot configuration's win-effect rows and coin-effect fields over these templates.
    static void FillConfig(Varko::Bandit::BanditConfig& config);
    /// A challenge machine's lines pay tokens: every line symbol shows the token effect.
    [[nodiscard]] static std::vector<Varko::Bandit::WinAnimDesc> TokenOverrides();
};

}  // namespace Varko::FX
