#pragma once
// What both slot screens do with a spin's result: admit it, hold the HUD bars and one important
// animation while it shows, charge the bet on the price bar and turn the reels onto it.

#include <cstdint>
#include <vector>

#include "core/features/ChallengeId.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class GameObject;
}

namespace Varko::Bandit {

class BanditManager;
class BanditWinInfo;
class SlotMachine;
struct BanditConfig;

/// Owned by a slot screen: counts what it holds so that leaving gives back exactly that. Main
/// thread only.
class SlotScreenHolds final {
public:
    using BanditSlot = BrisenKovald::Enums::BanditSlot;

    /// `logBars`: the bar blocks are logged ("[Bandit] EffectSystem.BlockBars").
    explicit SlotScreenHolds(bool logBars) : logBars(logBars) {}

    void BlockBars();
    /// Nothing when no block is held.
    void UnblockBars();
    void CountImportantAnimation();
    /// Nothing when none is held.
    void ReleaseImportantAnimation();
    /// Every bar block and important animation still held.
    void ReleaseAll();
    [[nodiscard]] std::int32_t BarBlocker() const { return barBlocker; }

    /// False, with the warning, for another machine's result. A result without a press logs
    /// `withoutPressWarning` and starts the spin state (touch blocker on, `isSpinning`).
    [[nodiscard]] static bool Admit(const BanditWinInfo& info, Features::ChallengeId machine, bool& isSpinning,
                                    Engine::GameObject* touchBlocker, const char* withoutPressWarning);
    /// The price bar counts the bet's price down while the bars are blocked.
    static void ChargeBet(const BanditManager* manager, Features::ChallengeId machine, std::int32_t bet);
    /// A result the inactive screen will not show: the error line and the silent report.
    static void ReportInactive(const char* errorLine);
    static void SetTouchBlocker(Engine::GameObject* touchBlocker, bool active);
    /// Turns the reels onto the result's combination (`winSlotType` gets its line symbol) and
    /// keeps their stop in the manager; ends when they stop or are gone.
    static Engine::Routine SpinReels(Engine::Ref<SlotMachine> reels, BanditManager* manager, const BanditWinInfo& info,
                                     std::vector<BanditSlot> strip, const BanditConfig& config, const char* logPrefix,
                                     BanditSlot& winSlotType);

private:
    bool logBars;
    std::int32_t barBlocker = 0;
    std::int32_t importantAnimations = 0;
};

}  // namespace Varko::Bandit
