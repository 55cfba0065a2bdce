#pragma once
// What the slot machine reads and does of the running mini-tournament.

#include <cstdint>
#include <string>
#include <vector>

#include "core/features/BanditSlotSprite.h"
#include "engine/Event.h"

namespace Engine {
class GameObject;
}

namespace Varko::Features {

/// Implemented by the mini-tournament. The slot screen lays the style's reel sprites over its own,
/// queues the intro on entering, and after each spin flies the tokens won to the HUD, then reports
/// them and collects the progress rewards reached. Main thread only.
class IMiniTournament {
public:
    virtual ~IMiniTournament() = default;

    /// The running style's replacement reel sprites; empty without a mini-tournament or while the
    /// style's bundle is not loaded.
    [[nodiscard]] virtual std::vector<BanditSlotSprite> GetBanditSlotSprites() const = 0;
    /// Queues the intro once.
    virtual void TryShowIntro() = 0;
    /// The running mini-tournament's style; empty without one.
    [[nodiscard]] virtual std::string Style() const = 0;
    /// Tokens won since the last token effect.
    [[nodiscard]] virtual std::int32_t LastScoreDiff() const = 0;
    virtual void ResetScoreEffectDiff() = 0;
    /// The style's token effect template; null while its bundle is not loaded.
    [[nodiscard]] virtual Engine::GameObject* GetSlotWinAnimation(const std::string& style) const = 0;
    /// Raised with the tokens the slot machine has just flown to the HUD.
    [[nodiscard]] virtual Engine::Event<std::int32_t>& ScoreUpdated() = 0;
    /// Collects every progress reward the score has reached.
    virtual void CollectProgressReward() = 0;

protected:
    IMiniTournament() = default;
    IMiniTournament(const IMiniTournament&) = default;
    IMiniTournament& operator=(const IMiniTournament&) = default;
};

}  // namespace Varko::Features
