#pragma once
// The slot screen's configuration: spin scenarios, the number of reels, the extra-symbol rows, the
// higher-bets notice and the win effects.

#include <string>
#include <vector>

#include "server/protocol/Enums.h"
#include "slot/reels/SlotMachineScenario.h"

namespace Varko::Bandit {

/// One row of the extra symbols: the reel symbol a timed bonus puts on the strip.
struct BanditBonusSlotInfo {
    BrisenKovald::Enums::BanditSlot type = BrisenKovald::Enums::BanditSlot::Coin;
    BrisenKovald::Enums::BonusType bonusType = BrisenKovald::Enums::BonusType::BanditAddDiamonds;
};

/// The win effect of one symbol's three-of-a-kind line.
struct WinAnimDesc {
    BrisenKovald::Enums::BanditSlot slot = BrisenKovald::Enums::BanditSlot::Coin;
    /// The template path; empty: no effect.
    std::string effectTemplate;
};

/// Authored data of a slot screen; plain value. Draws use the engine's seeded source.
struct BanditConfig {
    /// The scenario that drops an extra symbol onto one reel.
    static constexpr int FAST_SCENARIO_INDEX = 6;

    std::vector<SlotMachineScenario> scenarios;
    /// Not read.
    int scenarioDebugIndex = 0;
    /// The number of stop positions the screen computes.
    int drumsCount = 3;
    /// The extra-symbol rows, in configuration order.
    std::vector<BanditBonusSlotInfo> BonusSlots;
    /// The template of the higher-bets notice; empty: no notice.
    std::string betChangedNotification;

    // The win effects' templates (paths; empty: none)
    /// A coin win with two coins, two bags, one bag, any other.
    std::string coinsCCwinAnimTemplate;
    std::string coinsBBwinAnimTemplate;
    std::string coinsBwinAnimTemplate;
    std::string coinsCwinAnimTemplate;
    /// Personal-event symbols flying from a minigame line, and from the reels.
    std::string eventWinAnimTemplate;
    std::string eventWinAnimTemplate2;
    /// The raid target's avatar on a raid line.
    std::string raidAvatarAnimTemplate;
    /// The win effect of each symbol.
    std::vector<WinAnimDesc> winAnimations;

    /// A scenario by weight: r uniform in [0, sum of weights), the first scenario whose running
    /// sum reaches r; the first when none does. Null, with an error line, without scenarios.
    [[nodiscard]] const SlotMachineScenario* getRandom() const;
    /// The seventh scenario; null, with an error line, when there are fewer than seven.
    [[nodiscard]] const SlotMachineScenario* GetFastScenario() const;
};

}  // namespace Varko::Bandit
