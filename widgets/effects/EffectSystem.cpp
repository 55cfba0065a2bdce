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
        // A release without a block: the count stays at 0 so that the holders' later pairs still
        // free the bars when they end.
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
