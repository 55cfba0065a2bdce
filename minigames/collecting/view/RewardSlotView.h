#pragma once
// One slot of the items found in a collect reward box.

#include <cstdint>

#include "engine/scene/Object.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Engine {
class ParticleSystem;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusCounterView;
}

namespace Varko::Collecting::View {

/// An item's amount counts up to its multiplied amount; a bonus keeps its value.
class RewardSlotView final : public Framework::Inventory::ItemOrBonusView {
public:
    ENGINE_CLONEABLE(RewardSlotView)
    RewardSlotView() = default;
    RewardSlotView(const RewardSlotView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void ShowFactor(std::int32_t factor);
    void StartGlow();
    void StopGlow();

    Engine::Ref<Engine::ParticleSystem> glowEffect;
    Engine::Ref<Framework::Inventory::ItemOrBonusCounterView> counterView;
};

}  // namespace Varko::Collecting::View
