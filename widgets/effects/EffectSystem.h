#pragma once
// The hub between reward presentations and the HUD's resource bars.

#include <cstdint>

#include "engine/Event.h"
#include "server/protocol/Enums.h"

namespace Varko::Effects {

/// Lets reward presentations freeze the HUD bars while rewards fly, ask a bar to count up, and ask
/// bonus views to re-read a bonus, without the two sides knowing each other.
///
/// Blocks nest: `evBarBlock` is raised when the first block is taken, `evBarUnblock` when the last
/// one is released. A release without a held block is an error of its caller; it is logged and
/// the count stays at 0, so a stray release can never leave the bars frozen after the next
/// block-release pair. Made once by the game context and never reset. Main thread only.
class EffectSystem final {
public:
    using ItemType = BrisenKovald::Enums::ItemType;
    using BonusType = BrisenKovald::Enums::BonusType;

    /// True while any block is held.
    [[nodiscard]] bool BarUpdateBlocked() const { return barBlockCounter != 0; }
    [[nodiscard]] std::int32_t BarBlockCounter() const { return barBlockCounter; }

    void BlockBars();
    void UnblockBars();
    /// Asks the bar of `itemType` to count by `addedCount` over `effectCustomTime` seconds (a
    /// negative time: the bar's default).
    void AnimateCounter(ItemType itemType, std::int64_t addedCount, float effectCustomTime);
    /// Asks the views of `bonusType` to re-read that bonus.
    void SyncBonus(BonusType bonusType);

    /// Raised when the count goes from 0 to 1.
    Engine::Event<>& evBarBlock() { return barBlock; }
    /// Raised when the count returns to 0.
    Engine::Event<>& evBarUnblock() { return barUnblock; }
    Engine::Event<ItemType, std::int64_t, float>& evSetCounter() { return setCounter; }
    Engine::Event<BonusType>& evSyncBonus() { return syncBonus; }

private:
    std::int32_t barBlockCounter = 0;
    Engine::Event<> barBlock;
    Engine::Event<> barUnblock;
    Engine::Event<ItemType, std::int64_t, float> setCounter;
    Engine::Event<BonusType> syncBonus;
};

}  // namespace Varko::Effects
