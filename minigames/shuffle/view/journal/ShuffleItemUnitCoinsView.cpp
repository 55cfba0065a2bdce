/*
 * Picks one picture out of a row by percentage and switches the others off, again on each state
 * update.
 */
#include "minigames/shuffle/view/journal/ShuffleItemUnitCoinsView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Varko::Shuffle::View::Journal {

void ShuffleItemUnitCoinsView::OnCloned(const Engine::CloneMap& map) {
    ItemUnitView::OnCloned(map);
    for (auto& entry : entries) entry = map.Map(entry);
}

void ShuffleItemUnitCoinsView::SetPercentageCount(std::int32_t value) {
    percentageCount = value;
    OnUpdateState();
}

int ShuffleItemUnitCoinsView::ShownIndex() const {
    const auto count = static_cast<std::int64_t>(entries.size());
    if (count == 0) return -1;
    // Five pictures at 50 give index 2; at 100 the result 5 is held to 4. The 64-bit product
    // cannot overflow for realistic list sizes, and a negative percentage ends at 0.
    return static_cast<int>(std::clamp<std::int64_t>(count * percentageCount / 100, 0, count - 1));
}

void ShuffleItemUnitCoinsView::OnUpdateState() {
    const int shown = ShownIndex();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (Engine::GameObject* picture = entries[i].Get()) picture->SetActive(static_cast<int>(i) == shown);
    }
}

}  // namespace Varko::Shuffle::View::Journal
