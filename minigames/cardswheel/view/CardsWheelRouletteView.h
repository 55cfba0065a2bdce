#pragma once
// The cards wheel: the prize wheel's selector and rim points round sectors sized by amount.

#include <cstdint>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::VarkoWheel::View {
class RoulettePointView;
class RouletteSelectorView;
}

namespace Varko::CardsWheel {

class Roulette;

namespace View {

class CardsWheelRouletteSectorView;

/// `sectorsMap` maps a sector id to an index of `sectors` (−1 when it cannot). A win id without a
/// place halts the selector, so the spin ends instead of turning for ever.
class CardsWheelRouletteView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CardsWheelRouletteView)
    CardsWheelRouletteView() = default;
    CardsWheelRouletteView(const CardsWheelRouletteView&) = default;
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t GetSectorIndex(std::int32_t sectorId) const;
    [[nodiscard]] CardsWheelRouletteSectorView* GetSectorOrNull(std::int32_t sectorId) const;
    void SetSectors(const Roulette& roulette);
    void ChangeSectors(const Roulette& roulette);
    Engine::Routine ChangeSectorsAsync(const Roulette& roulette);
    void SetEndSector(std::int32_t sectorId);
    void ResetSelector();
    Engine::Routine RotateAsync(std::int32_t sectorId);
    Engine::Routine BubbleSectorAsync(std::int32_t sectorId);
    void SetSectorsReaction(bool on);
    void SetPointsReaction(bool on);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<VarkoWheel::View::RouletteSelectorView> selectorView;
    std::vector<Engine::Ref<CardsWheelRouletteSectorView>> sectors;
    std::vector<Engine::Ref<VarkoWheel::View::RoulettePointView>> points;
    std::vector<std::int32_t> sectorsMap;
    float changeSectorsDuration = 1;

private:
    void WalkSectors(const Roulette& roulette, bool animate);
};

}  // namespace View
}  // namespace Varko::CardsWheel
