#include "popups/windows/WindowBaseView.h"

#include "popups/context/GameLinks.h"
#include "popups/windows/WindowAnimator.h"
#include "popups/windows/WindowGroupOnEnter.h"
#include "engine/animation/Animator.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/GameObject.h"

namespace Varko::Core {

namespace {
// The show and hide animations of window templates call these by name.
void RegisterAnimationEvents() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<WindowBaseView>("OnShowed", &WindowBaseView::OnShowed);
        Engine::AnimationEvents::Register<WindowBaseView>("OnHided", &WindowBaseView::OnHided);
        return true;
    }();
    (void)registered;
}
}  // namespace

WindowBaseView::WindowBaseView() { RegisterAnimationEvents(); }

WindowBaseView::WindowBaseView(const WindowBaseView& other)
    : Framework::GameBehaviour(other),
      ICloseStatus(other),
      showAudioId(other.showAudioId),
      hideAudioId(other.hideAudioId),
      showAudioEvent(other.showAudioEvent),
      hideAudioEvent(other.hideAudioEvent),
      showVibrationPatternId(other.showVibrationPatternId),
      closeStatus(other.closeStatus) {}

void WindowBaseView::Awake() {
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) WindowGroupOnEnter::ApplyStartingLook(*animator);
}

void WindowBaseView::Start() {
    Engine::Log::Info("[WindowBaseView Start] " + GetGameObject().Name());
    if (hiding) {
        // Hidden before its first frame (a close in the frame it was made): showing now would
        // leave it open and hiding for ever. It never showed, so there is no hide animation to
        // wait for: the hide ends here.
        OnHided();
        return;
    }
    Show();
}

void WindowBaseView::Show() {
    WindowAnimator::SetShowed(GetGameObject(), true);
    if (!showAudioEvent.empty()) {
        GameLinks::PlaySfxEvent(showAudioEvent);
    } else {
        GameLinks::PlaySfx(showAudioId);
    }
    if (!showVibrationPatternId.empty() && GameLinks::startVibrationPattern) {
        GameLinks::startVibrationPattern(showVibrationPatternId);
    }
}

bool WindowBaseView::IsShowed() const { return hiding || WindowAnimator::Showed(GetGameObject()); }

void WindowBaseView::Hide() {
    hiding = true;
    WindowAnimator::SetShowed(GetGameObject(), false);
    if (!hideAudioEvent.empty()) {
        GameLinks::PlaySfxEvent(hideAudioEvent);
    } else {
        GameLinks::PlaySfx(hideAudioId);
    }
}

void WindowBaseView::HideAndDestroy() {
    Hide();
    onHidedEv.Subscribe([](WindowBaseView& window) { Engine::Object::Destroy(&window.GetGameObject()); });
}

void WindowBaseView::OnShowed() { onShowedEv.Invoke(*this); }

void WindowBaseView::OnHided() {
    hiding = false;
    onHidedEv.Invoke(*this);
}

void DialogWindowView::OnButtonClickedAndHide(DialogCompleteState index) {
    dialogState = index;
    HideAndDestroy();
}

}  // namespace Varko::Core
