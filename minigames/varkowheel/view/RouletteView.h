#pragma once
// The prize wheel drawn as sectors on a rim of light points, with the selector that turns
// around it.

#include <cstdint>
#include <limits>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::VarkoWheel::Client {
class Roulette;
}

namespace Varko::VarkoWheel::View {

class RoulettePointView;
class RouletteSectorView;
class RouletteSelectorView;

/// `sectorsMap` maps a sector id (its position in the server's list) to an index of `sectors`
/// and of the selector's "Sector". A spin starts before the server's answer (no stop sector)
/// and ends when the selector stops; a win id the map cannot place halts the selector, so the
/// spin ends without a win instead of turning for ever.
class RouletteView : public Framework::GameBehaviour {
public:
    static constexpr std::int32_t kNoSector = std::numeric_limits<std::int32_t>::min();

    ENGINE_CLONEABLE(RouletteView)
    RouletteView() = default;
    RouletteView(const RouletteView&) = default;
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t GetSectorIndex(std::int32_t sectorId) const;
    [[nodiscard]] RouletteSectorView* GetSectorOrNull(std::int32_t index) const;
    [[nodiscard]] RouletteSectorView* FindSectorById(std::int32_t sectorId) const { return GetSectorOrNull(GetSectorIndex(sectorId)); }
    void SetSectors(const Client::Roulette& roulette);
    Engine::Routine ChangeSectorsAsync(Client::Roulette roulette);
    /// The stop sector of the turning selector; an id without a place halts it. False without a
    /// place.
    bool SetEndSector(std::int32_t sectorId);
    bool Rotate(std::int32_t sectorId);
    Engine::Routine RotateAsync(std::int32_t sectorId);
    Engine::Routine BubbleSectorAsync(std::int32_t sectorId);
    bool ResetSelector();
    Engine::Routine ResetSelectorAsync();
    void SetSectorsReaction(bool on);
    void SetPointsReaction(bool on);
    void SetEnabled(bool on);
    bool Show();
    bool Hide();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<RouletteSelectorView> selectorView;
    std::vector<Engine::Ref<RouletteSectorView>> sectors;
    std::vector<Engine::Ref<RoulettePointView>> points;
    std::vector<std::int32_t> sectorsMap;
    float changeSectorsDuration = 1;

private:
    /// Each view of a mapped id takes the roulette's entry (none past its end), with or without
    /// its change animation.
    void WalkSectors(const Client::Roulette& roulette, bool animate);
};

}  // namespace Varko::VarkoWheel::View
