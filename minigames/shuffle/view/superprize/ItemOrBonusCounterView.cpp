/*
 * Shows an item count either directly through SetValue or by way of a promote animation.
 * PlayPromoteSeq stores the count first, because the animation event that later reaches
 * OnPromoteCounter carries no value and reads itemCount instead.
 */
#include "minigames/shuffle/view/superprize/ItemOrBonusCounterView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "widgets/counters/TweenCounter.h"

namespace Varko::Shuffle::View {

ItemOrBonusCounterView::ItemOrBonusCounterView() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ItemOrBonusCounterView>("OnPromoteCounter", &ItemOrBonusCounterView::OnPromoteCounter);
        return true;
    }();
    (void)registered;
}

void ItemOrBonusCounterView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    counter = map.Map(counter);
}

void ItemOrBonusCounterView::SetValue(std::int64_t count) {
    itemCount = count;
    if (auto* shown = counter.Get()) shown->SetValue(count);
}

void ItemOrBonusCounterView::PlayPromoteSeq(std::int64_t count) {
    itemCount = count;
    if (auto* states = animator.Get()) {
        states->SetTrigger(PromoteRewardTrigger);
    } else {
        // Without an animator no event would arrive, so the counter is updated straight away.
        OnPromoteCounter();
    }
}

void ItemOrBonusCounterView::OnPromoteCounter() {
    if (auto* shown = counter.Get()) shown->UpdateValue(itemCount, -1);
}

}  // namespace Varko::Shuffle::View
