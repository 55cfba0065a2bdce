/*
 * Turns sector ids into places on the wheel and drives the sectors, the selector and the lights
 * from that one translation. Filling runs through WalkSectors, either at once or animated. A spin
 * ends in one of two ways: RotateAsync turns to a win that is already known, while SetEndSector
 * gives a stop to the selector. An id without a place never reaches a sector or a selector stop.
 */
#include "minigames/cardswheel/view/CardsWheelRouletteView.h"

#include <algorithm>
#include <utility>

#include "minigames/cardswheel/Roulette.h"
#include "minigames/cardswheel/view/CardsWheelRouletteSectorView.h"
#include "minigames/varkowheel/view/RoulettePointView.h"
#include "minigames/varkowheel/view/RouletteSelectorView.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::CardsWheel::View {

using BrisenKovald::Server::ItemOrBonus;
namespace Animators = VarkoWheel::View::Animators;

// The defaulted copy constructor copies the references as they are, so each one is mapped to its
// counterpart in the clone. sectorsMap holds plain indices and needs no mapping, since the order
// of sectors stays the same.
void CardsWheelRouletteView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    selectorView = map.Map(selectorView);
    for (auto& sector : sectors) sector = map.Map(sector);
    for (auto& point : points) point = map.Map(point);
}

std::int32_t CardsWheelRouletteView::GetSectorIndex(std::int32_t sectorId) const {
    if (sectorId < 0 || static_cast<std::size_t>(sectorId) >= sectorsMap.size()) return -1;
    return sectorsMap[static_cast<std::size_t>(sectorId)];
}

// The index is checked again here because sectorsMap and sectors are separate lists that may
// disagree. With sectorsMap {2, 0, 1}, id 0 gives sectors[2].
CardsWheelRouletteSectorView* CardsWheelRouletteView::GetSectorOrNull(std::int32_t sectorId) const {
    const std::int32_t index = GetSectorIndex(sectorId);
    if (index < 0 || static_cast<std::size_t>(index) >= sectors.size()) return nullptr;
    return sectors[static_cast<std::size_t>(index)].Get();
}

void CardsWheelRouletteView::WalkSectors(const Roulette& roulette, bool animate) {
    // Takes the larger count so that sectors beyond the roulette's entries are visited too and set
    // to EMPTY instead of keeping old content.
    const std::int32_t count = std::max(static_cast<std::int32_t>(sectors.size()), roulette.Count());
    for (std::int32_t id = 0; id < count; ++id) {
        CardsWheelRouletteSectorView* view = GetSectorOrNull(id);
        if (view == nullptr) continue;
        const ItemOrBonus* entry = roulette[id];
        const ItemOrBonus& value = entry != nullptr ? *entry : ItemOrBonus::EMPTY;
        if (animate) {
            view->Change(value, roulette.GetSectorSize(id));
        } else {
            view->Set(value, roulette.GetSectorSize(id));
        }
    }
}

void CardsWheelRouletteView::SetSectors(const Roulette& roulette) { WalkSectors(roulette, false); }
void CardsWheelRouletteView::ChangeSectors(const Roulette& roulette) { WalkSectors(roulette, true); }

Engine::Routine CardsWheelRouletteView::ChangeSectorsAsync(const Roulette& roulette) {
    ChangeSectors(roulette);
    // The change has already begun when this routine is returned; the routine only waits. The
    // duration is a parameter, not a capture, because parameters are copied into the coroutine's
    // frame while captures would die with the temporary lambda.
    return [](float seconds) -> Engine::Routine { co_await Engine::WaitForSeconds(seconds); }(changeSectorsDuration);
}

void CardsWheelRouletteView::SetEndSector(std::int32_t sectorId) {
    auto* selector = selectorView.Get();
    if (selector == nullptr) return;
    const std::int32_t index = GetSectorIndex(sectorId);
    if (index < 0) {
        // Without a place to stop at the selector would turn for ever.
        selector->Halt();
        return;
    }
    selector->SetSector(index);
}

void CardsWheelRouletteView::ResetSelector() {
    if (auto* selector = selectorView.Get()) selector->Reset();
}

Engine::Routine CardsWheelRouletteView::RotateAsync(std::int32_t sectorId) {
    const Engine::Ref<VarkoWheel::View::RouletteSelectorView> selector(selectorView);
    // The win is known before the turn: a sector without a place is not turned to at all.
    const std::int32_t index = GetSectorIndex(sectorId);
    // A selector that refuses the turn ends the routine at once, before the lights are touched.
    if (index < 0 || selector.Get() == nullptr || !selector->Rotate(index)) co_return;
    Engine::Routine turn = VarkoWheel::View::RouletteSelectorView::LightWhileTurning(selector, animator, [this](bool on) {
        SetSectorsReaction(on);
        SetPointsReaction(on);
    });
    co_await std::move(turn);
}

Engine::Routine CardsWheelRouletteView::BubbleSectorAsync(std::int32_t sectorId) {
    CardsWheelRouletteSectorView* view = GetSectorOrNull(sectorId);
    // An empty routine stands for a sector that has no place.
    if (view == nullptr) return Engine::Routine();
    return view->BubbleAsync();
}

void CardsWheelRouletteView::SetSectorsReaction(bool on) { VarkoWheel::View::RouletteLight::SetReactions(sectors, on); }

void CardsWheelRouletteView::SetPointsReaction(bool on) { VarkoWheel::View::RouletteLight::SetReactions(points, on); }

}  // namespace Varko::CardsWheel::View
