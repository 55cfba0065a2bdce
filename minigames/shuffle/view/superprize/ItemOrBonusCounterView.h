#pragma once
// The super prize's counter: its count shown at once or counted up after a promote animation.

#include <cstdint>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::Util::Components {
class TweenCounter;
}

namespace Varko::Shuffle::View {

class ItemOrBonusCounterView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ItemOrBonusCounterView)
    ItemOrBonusCounterView();
    ItemOrBonusCounterView(const ItemOrBonusCounterView& other) = default;
    void OnCloned(const Engine::CloneMap& map) override;

    void SetValue(std::int64_t count);
    /// Keeps the count and fires "PromoteCounter"; the animation's `OnPromoteCounter` counts up.
    void PlayPromoteSeq(std::int64_t count);
    /// Bound to the promote animation.
    void OnPromoteCounter();
    [[nodiscard]] std::int64_t ItemCount() const { return itemCount; }

    Engine::Ref<Engine::Animator> animator;
    std::string PromoteRewardTrigger = "PromoteCounter";
    Engine::Ref<Util::Components::TweenCounter> counter;
    /// The packed item type it counts.
    std::int32_t packedType = 0;

private:
    std::int64_t itemCount = 0;
};

}  // namespace Varko::Shuffle::View
