#pragma once
// The coins of a lost round drawn as a pile whose size follows the coins' share.

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Shuffle::View::Journal {

/// Of its pictures (small to large) only number n × percentage / 100 (within 0 .. n - 1) shows.
class ShuffleItemUnitCoinsView final : public Framework::Inventory::ItemUnitView {
public:
    ENGINE_CLONEABLE(ShuffleItemUnitCoinsView)
    void OnCloned(const Engine::CloneMap& map) override;

    void SetPercentageCount(std::int32_t value);
    /// The picture shown, -1 without pictures.
    [[nodiscard]] int ShownIndex() const;

    std::vector<Engine::Ref<Engine::GameObject>> entries;

protected:
    void OnUpdateState() override;

private:
    std::int32_t percentageCount = 0;
};

}  // namespace Varko::Shuffle::View::Journal
