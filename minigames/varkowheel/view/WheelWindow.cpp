/*
 * Plays a wheel window's showing and hiding through one animator bool, and keeps a busy counter
 * that animation events raise and lower. HideAndDestroy starts the hide, polls once a frame until
 * the OnHide event drops isHideAnimation, and then destroys the game object. Separately, the
 * window can hold a unit of the shared active minigame counter, with counted remembering that it
 * owes it back.
 */
#include "minigames/varkowheel/view/WheelWindow.h"

#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "popups/context/GameLinks.h"

namespace Varko::VarkoWheel::View {

namespace {

Core::Counters* CountersOrNull() {
    auto* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

}  // namespace

WheelWindow::WheelWindow() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<WheelWindow>("OnShow", &WheelWindow::OnShow);
        Engine::AnimationEvents::Register<WheelWindow>("OnHide", &WheelWindow::OnHide);
        Engine::AnimationEvents::Register<WheelWindow>("IncrementBusyCounter", &WheelWindow::IncrementBusyCounter);
        Engine::AnimationEvents::Register<WheelWindow>("DecrementBusyCounter", &WheelWindow::DecrementBusyCounter);
        return true;
    }();
    (void)registered;
}

// Copies the references and sound ids alone. The busy counter, isHideAnimation and counted start
// afresh, so a clone is not busy and owes no release.
WheelWindow::WheelWindow(const WheelWindow& other)
    : StageBehaviour(other),
      animator(other.animator),
      freeSpinButton(other.freeSpinButton),
      watchAdButton(other.watchAdButton),
      closeButton(other.closeButton),
      showAudioId(other.showAudioId),
      hideAudioId(other.hideAudioId) {}

void WheelWindow::OnCloned(const Engine::CloneMap& map) {
    StageBehaviour::OnCloned(map);
    animator = map.Map(animator);
    freeSpinButton = map.Map(freeSpinButton);
    watchAdButton = map.Map(watchAdButton);
    closeButton = map.Map(closeButton);
}

void WheelWindow::DecrementBusyCounter() {
    if (busyCounter > 0) --busyCounter;
}

// Call it once per release: counted is a bool, so it can remember a single unit. It is set only
// when the counter was really raised, which keeps the later decrement paired.
void WheelWindow::CountActiveMinigame() {
    if (Core::Counters* counters = CountersOrNull()) {
        counters->Increment(Core::CounterID::NumActiveMinigames);
        counted = true;
    }
}

void WheelWindow::ReleaseActiveMinigame() {
    if (!counted) return;
    if (Core::Counters* counters = CountersOrNull()) counters->Decrement(Core::CounterID::NumActiveMinigames);
    counted = false;
}

bool WheelWindow::PlayShow() {
    if (!Animators::SetBool(animator, "Visibility", true)) return false;
    PlaySound(showAudioId);
    return true;
}

bool WheelWindow::PlayHide() {
    if (!Animators::SetBool(animator, "Visibility", false)) return false;
    // Set only after the animator took the bool, because the hide animation's event is what clears
    // it.
    isHideAnimation = true;
    PlaySound(hideAudioId);
    return true;
}

Engine::Routine WheelWindow::HideAndDestroy() {
    const Engine::Ref<WheelWindow> self(this);
    if (PlayHide()) {
        while (self.Get() != nullptr && self->isHideAnimation) co_await Engine::NextFrame();
        // The window may have been destroyed by others during the wait, and then its members must
        // not be touched.
        if (self.Get() == nullptr) co_return;
    }
    Engine::Object::Destroy(&GetGameObject());
}

void WheelWindow::PlaySound(const std::string& id) {
    if (!id.empty() && Core::GameLinks::playSfx) Core::GameLinks::playSfx(id);
}

void WheelWindow::SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
    if (auto* target = button.Get()) target->SetInteractable(on);
}

}  // namespace Varko::VarkoWheel::View
