/*
 * Runs looping animators out of phase, eases them all towards a shared speed, and fills the user
 * cells with tournament neighbours in random order. Toggle only changes the state and the target
 * speed; Update then moves currentSpeed frame by frame and hands it to the animators. Start
 * computes the pace that Update relies on, so OnEnable does nothing until Start has run, and later
 * restarts the animations and redraws the faces.
 */
#include "minigames/shuffle/view/roulette/RouletteWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/collections/Extensions.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/roulette/RouletteUserWidget.h"

namespace Varko::Shuffle::View::Roulette {

RouletteWidget::RouletteWidget(const RouletteWidget& other)
    : Framework::GameBehaviour(other),
      animators(other.animators),
      widgets(other.widgets),
      runAnimation(other.runAnimation),
      inactiveSpeed(other.inactiveSpeed),
      activeSpeed(other.activeSpeed),
      fullSpeedUpTimeInSec(other.fullSpeedUpTimeInSec),
      active(other.active) {}

void RouletteWidget::OnCloned(const Engine::CloneMap& map) {
    for (auto& animator : animators) animator = map.Map(animator);
    for (auto& widget : widgets) widget = map.Map(widget);
}

void RouletteWidget::Start() {
    started = true;
    // The pace is speed change per second: with the default values (1.0 - 0.5) / 1.0 = 0.5. A
    // duration of zero or less gives the largest float, so Update covers the whole difference in
    // one step.
    pace = fullSpeedUpTimeInSec > 0 ? (activeSpeed - inactiveSpeed) / fullSpeedUpTimeInSec : std::numeric_limits<float>::max();
    currentSpeed = targetSpeed = active ? activeSpeed : inactiveSpeed;
    Setup();
    ValidateState();
}

void RouletteWidget::OnEnable() {
    if (!started) return;
    Setup();
    ValidateState();
}

void RouletteWidget::Setup() {
    const auto count = static_cast<float>(animators.size());
    for (std::size_t i = 0; i < animators.size(); ++i) {
        // Each animator starts at its share of the cycle: four of them start at 0, 0.25, 0.5 and
        // 0.75. An empty reference still uses up its share.
        if (auto* animator = animators[i].Get()) animator->Play(runAnimation, 0, static_cast<float>(i) / count);
    }
    ApplySpeed();
}

void RouletteWidget::ApplySpeed() {
    for (const auto& ref : animators) {
        if (auto* animator = ref.Get()) animator->SetSpeed(currentSpeed);
    }
}

void RouletteWidget::ValidateState() {
    targetSpeed = active ? activeSpeed : inactiveSpeed;
    std::vector<std::int64_t> candidates;
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    if (ShuffleController* shuffle = context != nullptr ? context->ShuffleOrNull() : nullptr) {
        candidates = shuffle->TournamentNeighbours();
        std::erase(candidates, shuffle->MyUserId());
    }
    Core::Extensions::Shuffle(candidates);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        RouletteUserWidget* cell = widgets[i].Get();
        // Id 0 empties a cell. With five cells and three candidates the last two get 0, and while
        // the widget is off they all do.
        if (cell != nullptr) cell->UpdateUser(active && i < candidates.size() ? candidates[i] : 0);
    }
}

void RouletteWidget::Toggle(bool isActive) {
    // Without this return a repeated Toggle would reshuffle the faces in mid-spin.
    if (isActive == active) return;
    active = isActive;
    ValidateState();
}

void RouletteWidget::Update() {
    const float difference = targetSpeed - currentSpeed;
    if (std::fabs(difference) <= std::numeric_limits<float>::epsilon()) return;
    // The step is capped by the remaining difference, so the speed lands on the target and never
    // swings past it. At pace 0.5 a frame of 0.1 s adds 0.05.
    const float step = std::min(std::fabs(difference), pace * Engine::Time::DeltaTime());
    currentSpeed += difference > 0 ? step : -step;
    ApplySpeed();
}

}  // namespace Varko::Shuffle::View::Roulette
