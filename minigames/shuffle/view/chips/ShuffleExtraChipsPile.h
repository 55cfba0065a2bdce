#pragma once
// The pile of missing chips drawn over a low stock.

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class RectTransform;
}

namespace Varko::Shuffle::View {

/// Bound to a stockpile's progress: the mask is `maxSize` high at an empty stock and `minSize`
/// from `highlightExtraChips` of a full stock up.
class ShuffleExtraChipsPile final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleExtraChipsPile)
    void OnCloned(const Engine::CloneMap& map) override;

    void UpdateProgress(float value);

    float minSize = 50;
    float maxSize = 160;
    float highlightExtraChips = 0.5F;
    Engine::Ref<Engine::RectTransform> mask;
};

}  // namespace Varko::Shuffle::View
