/*
 * Connects server sector ids to the sector views and the selector. Each id goes through
 * `GetSectorIndex`, and the resulting index serves both the view list and the selector. A spin
 * runs `RotateAsync`, then `SetEndSector` while it turns, and `ResetSelector` or its async form
 * before the next one. The routines hand the waiting to the selector and sector views.
 */
#include "minigames/varkowheel/view/RouletteView.h"

#include <algorithm>
#include <utility>

#include "minigames/varkowheel/Roulette.h"
#include "minigames/varkowheel/view/RoulettePointView.h"
#include "minigames/varkowheel/view/RouletteSectorView.h"
#include "minigames/varkowheel/view/RouletteSelectorView.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::VarkoWheel::View {

using BrisenKovald::Server::ItemOrBonus;

void RouletteView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    selectorView = map.Map(selectorView);
    // The copied lists still refer to the source's children, so each entry is mapped to its
    // counterpart in the clone.
    for (auto& sector : sectors) sector = map.Map(sector);
    for (auto& point : points) point = map.Map(point);
}

std::int32_t RouletteView::GetSectorIndex(std::int32_t sectorId) const {
    // With a map of {2, 0, 1}, id 0 gives index 2, while id 3 or -1 gives `kNoSector`.
    if (sectorId < 0 || static_cast<std::size_t>(sectorId) >= sectorsMap.size()) return kNoSector;
    return sectorsMap[static_cast<std::size_t>(sectorId)];
}

RouletteSectorView* RouletteView::GetSectorOrNull(std::int32_t index) const {
    // The lower bound also catches `kNoSector`, so an unmapped id ends as null in
    // `FindSectorById`.
    if (index < 0 || static_cast<std::size_t>(index) >= sectors.size()) return nullptr;
    return sectors[static_cast<std::size_t>(index)].Get();
}

void RouletteView::WalkSectors(const Client::Roulette& roulette, bool animate) {
    // The larger count makes the walk clear leftovers: with 8 sectors and 6 entries, ids 6 and 7
    // are set to empty.
    const std::int32_t count = std::max(static_cast<std::int32_t>(sectors.size()), roulette.Count());
    for (std::int32_t id = 0; id < count; ++id) {
        RouletteSectorView* view = FindSectorById(id);
        if (view == nullptr) continue;
        const ItemOrBonus* entry = roulette[id];
        const ItemOrBonus& value = entry != nullptr ? *entry : ItemOrBonus::EMPTY;
        if (animate) {
            // The view keeps its old icon until its animation raises `OnChange`, then paints the
            // new entry.
            view->Change(value);
        } else {
            view->SetItemOrBonus(value);
        }
    }
}

void RouletteView::SetSectors(const Client::Roulette& roulette) { WalkSectors(roulette, false); }

Engine::Routine RouletteView::ChangeSectorsAsync(Client::Roulette roulette) {
    WalkSectors(roulette, true);
    // Waits a fixed time rather than for the sectors' animation events, so `changeSectorsDuration`
    // has to cover the change animation.
    co_await Engine::WaitForSeconds(changeSectorsDuration);
}

bool RouletteView::SetEndSector(std::int32_t sectorId) {
    auto* selector = selectorView.Get();
    const std::int32_t index = GetSectorIndex(sectorId);
    if (selector == nullptr) return false;
    // A negative number stored in the map counts as no place too, not only an id outside it.
    if (index < 0) {
        // Without a place to stop at the selector would turn for ever.
        selector->Halt();
        return false;
    }
    return selector->SetSector(index);
}

bool RouletteView::Rotate(std::int32_t sectorId) {
    auto* selector = selectorView.Get();
    // An unmapped id is not an error here: it becomes the negative `kNoSector`, and the selector
    // keeps turning until `SetEndSector` gives it a stop.
    if (selector == nullptr || !selector->Rotate(GetSectorIndex(sectorId))) return false;
    Animators::SetBool(animator, "Particles", true);
    return selector->IsRotation();
}

Engine::Routine RouletteView::RotateAsync(std::int32_t sectorId) {
    const Engine::Ref<RouletteSelectorView> selector(selectorView);
    // A refused spin ends the routine at once, before any light is allowed to react.
    if (!Rotate(sectorId)) co_return;
    // The reactions are on only during the turn, so a reset moving the selector back over the rim
    // lights nothing.
    Engine::Routine turn = RouletteSelectorView::LightWhileTurning(selector, animator, [this](bool on) {
        SetSectorsReaction(on);
        SetPointsReaction(on);
    });
    co_await std::move(turn);
}

Engine::Routine RouletteView::BubbleSectorAsync(std::int32_t sectorId) {
    RouletteSectorView* view = FindSectorById(sectorId);
    // An id without a view finishes at once, so a caller awaiting the win animation is not held
    // up.
    if (view == nullptr) co_return;
    Engine::Routine bubble = view->BubbleAsync();
    co_await std::move(bubble);
}

bool RouletteView::ResetSelector() {
    auto* selector = selectorView.Get();
    return selector != nullptr && selector->Reset();
}

Engine::Routine RouletteView::ResetSelectorAsync() {
    RouletteSelectorView* selector = selectorView.Get();
    if (selector == nullptr) co_return;
    Engine::Routine reset = selector->ResetAsync();
    co_await std::move(reset);
}

void RouletteView::SetSectorsReaction(bool on) { RouletteLight::SetReactions(sectors, on); }

void RouletteView::SetPointsReaction(bool on) { RouletteLight::SetReactions(points, on); }

void RouletteView::SetEnabled(bool on) {
    for (const auto& sector : sectors) {
        if (auto* view = sector.Get()) view->SetEnabled(on);
    }
}

bool RouletteView::Show() { return Animators::SetBool(animator, "Visibility", true); }
bool RouletteView::Hide() { return Animators::SetBool(animator, "Visibility", false); }

}  // namespace Varko::VarkoWheel::View
