#pragma once
// One sector of the cards wheel: a prize wheel sector whose icon grows with its amount.

#include "minigames/varkowheel/view/RouletteSectorView.h"

namespace Varko::CardsWheel::View {

/// The icon's container scales to minScale + (maxScale − minScale) × size, the size clamped to
/// [0, 1] (the share of the amount between its type's smallest and largest on the wheel).
class CardsWheelRouletteSectorView final : public VarkoWheel::View::RouletteSectorView {
public:
    ENGINE_CLONEABLE(CardsWheelRouletteSectorView)
    CardsWheelRouletteSectorView() = default;
    CardsWheelRouletteSectorView(const CardsWheelRouletteSectorView&) = default;

    void Set(const BrisenKovald::Server::ItemOrBonus& value, float size);
    bool Change(const BrisenKovald::Server::ItemOrBonus& value, float size);
    [[nodiscard]] float Size() const { return itemOrBonusSize; }

    float maxScale = 1;
    float minScale = 0.5F;

protected:
    void OnRepainted() override;

private:
    float itemOrBonusSize = 1;
};

}  // namespace Varko::CardsWheel::View
