#pragma once
// The choices of a slot screen's win display: which template shows a line or a coin win, and the
// coin bonus written into the score line.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "server/protocol/Enums.h"
#include "slot/reels/BanditConfig.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework::Animation {
class IAnimationComplete;
}

namespace Varko::Bandit {

class BanditWinInfo;
class CoinsCounter;

/// Shared by the main and the challenge slot screens. Main thread only.
class BanditWinDisplay final {
public:
    using BanditSlot = BrisenKovald::Enums::BanditSlot;

    BanditWinDisplay() = delete;

    /// The override list's entry for the symbol when the list exists and has one (even empty); else
    /// the base list's first entry; else none.
    [[nodiscard]] static std::optional<std::string> GetSlotWinAnimation(BanditSlot slot, const std::vector<WinAnimDesc>& base,
                                                                        const std::optional<std::vector<WinAnimDesc>>& overrides);
    /// Two bags, else two coins, else one bag, else any other coin win.
    [[nodiscard]] static const std::string& CoinsTemplate(const std::array<BanditSlot, 3>& combination, const BanditConfig& config);
    /// Makes the template under `parent` and initialises its `IBanditEffect` (its score text id
    /// goes into the score line); null when the template is empty or unknown.
    static Engine::GameObject* MakeEffect(const std::string& effectTemplate, Engine::GameObject* parent, const BanditWinInfo& winInfo,
                                          Engine::GameObject* screenParent, CoinsCounter* scoreInfo);
    /// When a coin bonus raised the win: the score line shows the base amount and the booster's
    /// factor, and the booster flies to the coins bar.
    static void TryAnimateCoinsBonus(const BanditWinInfo& winInfo, CoinsCounter* scoreInfo);
    /// What one screen's win display works with.
    struct Scene {
        const BanditWinInfo& winInfo;
        BanditSlot winSlotType;
        const BanditConfig& config;
        const std::optional<std::vector<WinAnimDesc>>& overrides;
        /// Parent of the win effects.
        Engine::GameObject* container;
        /// The screen's object: the tournament-score effect goes under it, the effects get its parent.
        Engine::GameObject& screen;
        CoinsCounter* score;
        const std::string& tournamentScoresEffectTemplate;
        /// "[Bandit]" or "[BanditChallenge]".
        const char* logTag;
    };
    /// The steps both screens share: the line's effect, the coin win (amount, coin bonus, the
    /// coin effect by combination when no line effect was made, the coins bar counting), the score
    /// line shown and the tournament-score effect. Answers the effect to wait for, or null.
    static Engine::GameObject* ShowWin(const Scene& scene);
    /// Waits until the effect completes; it is held weakly, so one destroyed first ends the wait.
    static Engine::Routine WaitForEffect(Engine::GameObject* effect);
    /// Writes a raw text into the score line's "text".
    static void SetScoreText(CoinsCounter* scoreInfo, const std::string& raw);
    static void SetScoreTextId(CoinsCounter* scoreInfo, const std::string& textId);
};

}  // namespace Varko::Bandit
