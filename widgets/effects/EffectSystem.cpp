#include "widgets/effects/EffectSystem.h"

#include "engine/Log.h"

namespace Varko::Effects {

void EffectSystem::BlockBars() {
    ++barBlockCounter;
    Engine::Log::InfoF("[EffectSystem BlockBars] {0}", barBlockCounter);
    if (barBlockCounter == 1) barBlock.Invoke();
}

void EffectSystem::UnblockBars() {
    if (barBlockCounter <= 0) {
        // A release without a block: the count stays at 0. Let it go below 0 and `BarUpdateBlocked`
        // holds with no holder at all: every HUD bar stops copying the player's totals and shows
        // stale numbers until some later block happens to bring the count back, and that holder's
        // own block then frees the bars in the middle of its presentation.
        Engine::Log::Error("[EffectsSystem UnblockBars] Strange thing. barBlockCounter less than 0");
        return;
    }
    --barBlockCounter;
    Engine::Log::InfoF("[EffectSystem UnblockBars] {0}", barBlockCounter);
    if (barBlockCounter == 0) barUnblock.Invoke();
}

void EffectSystem::AnimateCounter(ItemType itemType, std::int64_t addedCount, float effectCustomTime) {
    Engine::Log::InfoF("[EffectSystem AnimateCounter] {0}. added{1}. time{2}", BrisenKovald::Enums::ToString(itemType),
                       addedCount, effectCustomTime);
    setCounter.Invoke(itemType, addedCount, effectCustomTime);
}

void EffectSystem::SyncBonus(BonusType bonusType) {
    Engine::Log::InfoF("[EffectSystem][SyncBonus] {0}.", BrisenKovald::Enums::ToString(bonusType));
    syncBonus.Invoke(bonusType);
}

}  // namespace Varko::Effects
