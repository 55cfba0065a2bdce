/*
 * Plays a prepared list of amounts on an item view. SetTarget builds the whole sequence and resets
 * the progress; Step moves a ratio from 0 to 1 with the frame time, shows the amount at that
 * position and raises the stop event at the end.
 */
#include "widgets/packs/ItemOrBonusCounterView.h"

#include "engine/Time.h"

namespace Varko::Framework::Inventory {

void ItemOrBonusCounterView::OnCloned(const Engine::CloneMap& map) { itemOrBonusView = map.Map(itemOrBonusView); }

ItemOrBonusPtr ItemOrBonusCounterView::ItemOrBonus() const {
    auto* view = itemOrBonusView.Get();
    return view != nullptr ? view->ItemOrBonus() : nullptr;
}

void ItemOrBonusCounterView::SubscribeStop(const void* key, std::function<void(ItemOrBonusCounterView&)> handler) {
    stopEvent.Subscribe(key, std::move(handler));
}

void ItemOrBonusCounterView::UnsubscribeStop(const void* key) { stopEvent.Unsubscribe(key); }

bool ItemOrBonusCounterView::SetTarget(const ItemOrBonusPtr& target) {
    // The local pointer keeps the shown value alive while unit refers into it.
    const ItemOrBonusPtr current = ItemOrBonus();
    if (!current || !target || !current->IsItem() || !target->IsItem() ||
        current->ItemPackedType() != target->ItemPackedType()) {
        return false;
    }
    const auto& unit = *current->Item();
    const std::int64_t from = unit.Num();
    const std::int64_t to = target->ItemCount();
    // A single step (or a length below it) has no interval to divide: it shows the target.
    const std::int32_t count = sequenceLength > 1 ? sequenceLength : 1;
    itemOrBonusSequence.clear();
    itemOrBonusSequence.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        // The cast drops the fraction. From 0 to 5 with 10 steps the amounts are 0, 0, 1, 1, 2, 2,
        // 3, 3, 4, and the push after the loop adds 5.
        const auto amount =
            static_cast<std::int64_t>(static_cast<double>(to - from) / static_cast<double>(count - 1) * i);
        itemOrBonusSequence.push_back(
            std::make_shared<const BrisenKovald::Server::ItemOrBonus>(unit.Add(amount), std::nullopt));
    }
    // Uses the integer difference directly, so the end is exact whatever the rounding before it.
    itemOrBonusSequence.push_back(
        std::make_shared<const BrisenKovald::Server::ItemOrBonus>(unit.Add(to - from), std::nullopt));
    ratio = 0;
    // Step 0 equals the amount already shown, so Step paints nothing until the index leaves 0.
    currentIndex = 0;
    // The ratio gained per second: a duration of 0.2 gives 5, so a frame of 0.1 seconds covers
    // half the count.
    ratioSpeed = 1.0F / duration;
    isPlaying = true;
    return true;
}

void ItemOrBonusCounterView::Update() {
    if (isPlaying) Step();
}

void ItemOrBonusCounterView::Step() {
    if (!isPlaying || itemOrBonusSequence.empty()) return;
    ratio += ratioSpeed * Engine::Time::DeltaTime();
    const auto last = static_cast<std::int32_t>(itemOrBonusSequence.size()) - 1;
    if (ratio >= 1.0F) {
        ratio = 1.0F;
        isPlaying = false;
        currentIndex = last;
        Show(itemOrBonusSequence.back());
        // Invoked after the state is final and just before the return, so a handler can call
        // SetTarget and its new count is not overwritten here.
        stopEvent.Invoke(*this);
        return;
    }
    // With 10 steps last is 9, so a ratio of 0.5 gives 4.5 and index 4. A long frame skips the
    // steps in between.
    const auto index = static_cast<std::int32_t>(ratio * static_cast<float>(last));
    if (index != currentIndex) {
        currentIndex = index;
        Show(itemOrBonusSequence[static_cast<std::size_t>(index)]);
    }
}

void ItemOrBonusCounterView::Show(const ItemOrBonusPtr& step) {
    auto* view = itemOrBonusView.Get();
    if (view == nullptr) return;
    view->SetItemOrBonus(step);
    view->UpdateState();
}

}  // namespace Varko::Framework::Inventory
