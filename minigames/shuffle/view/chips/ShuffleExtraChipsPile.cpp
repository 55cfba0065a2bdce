/*
 * Sizes the mask from the progress pushed into it, taller the further that lies below the
 * threshold.
 */
#include "minigames/shuffle/view/chips/ShuffleExtraChipsPile.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Varko::Shuffle::View {

void ShuffleExtraChipsPile::OnCloned(const Engine::CloneMap& map) { mask = map.Map(mask); }

void ShuffleExtraChipsPile::UpdateProgress(float value) {
    Engine::RectTransform* rect = mask.Get();
    if (rect == nullptr || highlightExtraChips <= 0) return;
    // With threshold 0.5 and value 0.2, missing is 0.6, so the default height is 50 + 110 × 0.6 =
    // 116.
    const float missing = std::clamp(highlightExtraChips - value, 0.0F, 1.0F) / highlightExtraChips;
    Engine::Vector2 size = rect->SizeDelta();
    size.y = minSize + (maxSize - minSize) * missing;
    rect->SetSizeDelta(size);
}

}  // namespace Varko::Shuffle::View
