#pragma once
// The raid screen's loot counter.

#include "engine/scene/Object.h"
#include "widgets/counters/ViewTicker.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Locations {

/// Paints the shown count, truncated, into the number item "amount" of `text`.
class RaidStolenTicker final : public Bandit::ViewTicker {
public:
    ENGINE_CLONEABLE(RaidStolenTicker)
    RaidStolenTicker() = default;
    RaidStolenTicker(const RaidStolenTicker& other) = default;

    Engine::Ref<Framework::TextFormatEntity> text;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Render() override;
};

}  // namespace Varko::Locations
