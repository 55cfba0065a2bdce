/*
 * Drives a self-closing notice for one task state. Setting a state invalidates the component, and
 * `Update` passes the change on to `OnUpdateState`, which fills bar, rewards, labels and icon.
 * Exposing hooks the window's shown event, which starts the countdown tween. The countdown, a
 * click and a busy screen all end in `HideAndDestroy`, where the `closing` flag lets just the
 * first one through. Disposal then drops the subscription and the tween before it tells the
 * listeners.
 */
#include "progression/dailyquest/view/DailyQuestNotificationPopup.h"

#include "assets/text/TextFormatEntity.h"
#include "core/counters/Counters.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/dailyquest/DailyQuestPopupFactory.h"
#include "progression/dailyquest/view/DailyQuestProgressBar.h"
#include "progression/dailyquest/view/DailyQuestTaskLook.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyQuest::View {

using Core::CounterID;
using Core::PopUpFactory;

const Core::CounterQuery DailyQuestNotificationPopup::NOT_ANIMATING_NO_MINIGAMES{
    PopUpFactory::Below1(CounterID::NumNavigationTasks), PopUpFactory::Below1(CounterID::NumImportantAnimations),
    PopUpFactory::Below1(CounterID::NumPendingMinigames), PopUpFactory::Below1(CounterID::NumActiveMinigames)};

DailyQuestNotificationPopup::DailyQuestNotificationPopup(const DailyQuestNotificationPopup& other)
    : StateComponent(other),
      windowView(other.windowView),
      animator(other.animator),
      progressBar(other.progressBar),
      taskDescLabel(other.taskDescLabel),
      taskIndexLabel(other.taskIndexLabel),
      taskIndexLabelIndexPlaceholder(other.taskIndexLabelIndexPlaceholder),
      icon(other.icon),
      rewards(other.rewards),
      styles(other.styles),
      showDelay(other.showDelay) {}

void DailyQuestNotificationPopup::OnCloned(const Engine::CloneMap& map) {
    windowView = map.Map(windowView);
    animator = map.Map(animator);
    progressBar = map.Map(progressBar);
    taskDescLabel = map.Map(taskDescLabel);
    taskIndexLabel = map.Map(taskIndexLabel);
    icon = map.Map(icon);
    rewards = map.Map(rewards);
}

void DailyQuestNotificationPopup::SetTaskState(DailyQuestTaskStatePtr value) {
    // Compares pointers, not contents: the same state object changed in place and set again
    // returns here and doesn't invalidate the view.
    if (taskState == value) return;
    taskState = std::move(value);
    InvalidateState();
}

void DailyQuestNotificationPopup::OnExpose() {
    StateComponent::OnExpose();
    if (auto* window = windowView.Get()) {
        // The countdown runs from the shown event rather than from the expose, so the time the
        // window takes to appear isn't taken off `showDelay`. Killing first means a repeated event
        // starts the wait again instead of leaving two countdowns running.
        shownSubscription = window->onShowedEv.Subscribe([this](Core::WindowBaseView&) {
            KillSequence();
            tweenSequence = Engine::Tween::CreateSequence();
            tweenSequence->AppendInterval(showDelay).AppendCallback([this] { HideAndDestroy(); });
        });
    }
}

void DailyQuestNotificationPopup::OnDispose() {
    StateComponent::OnDispose();
    if (auto* window = windowView.Get(); window != nullptr && shownSubscription != 0) {
        window->onShowedEv.Unsubscribe(shownSubscription);
    }
    shownSubscription = 0;
    KillSequence();
    // Raised last, when the countdown and the window subscription are already gone, so no handler
    // meets a notice that could still be closed by its timer.
    destroyEvent.Invoke(*this);
}

void DailyQuestNotificationPopup::KillSequence() {
    if (tweenSequence) {
        // Moves the pointer out before the kill: the member is already null if the kill leads back
        // here, and the local keeps the sequence alive until the call returns. That matters
        // because the sequence's own callback reaches this method through `HideAndDestroy`.
        auto sequence = std::move(tweenSequence);
        sequence->Kill();
    }
}

void DailyQuestNotificationPopup::Update() {
    UpdateState();
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    // Without a context or counters the check is skipped and the notice stays until its countdown
    // or a click.
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    // A navigation, an important animation or a minigame takes the screen: the notice goes.
    if (counters != nullptr && !counters->Query(NOT_ANIMATING_NO_MINIGAMES)) HideAndDestroy();
}

void DailyQuestNotificationPopup::OnUpdateState() {
    const DailyQuestTaskState* state = taskState.get();
    if (state != nullptr) {
        DailyQuestTaskLook::Bar(progressBar.Get(), *state);
    } else if (auto* bar = progressBar.Get()) {
        bar->SetValue(0);
        bar->SetMaxCounterNumber(0);
    }
    if (auto* animation = animator.Get()) animation->SetBool(CompletedParameter, state != nullptr && state->completed);
    if (auto* pack = rewards.Get()) {
        pack->SetPack(DailyQuestTaskLook::Pack(state != nullptr ? state->rewards : std::vector<BrisenKovald::Server::ItemOrBonus>()));
    }
    // With no state the bar, the "Completed" flag and the rewards have been reset above, while the
    // labels and the icon keep what they showed.
    if (state == nullptr) return;
    DailyQuestTaskLook::IndexLabel(taskIndexLabel.Get(), taskIndexLabelIndexPlaceholder, state->index);
    if (!DailyQuestTaskLook::Style(styles.get(), *state, currentStyle, icon.Get(), taskDescLabel.Get())) {
        Engine::Log::Error("[DailyQuestNotificationPopup][UpdateState] Style not found " + state->style);
    }
}

void DailyQuestNotificationPopup::Click() {
    KillSequence();
    auto* context = Tutorial::ProgressionContextOrNull();
    if (DailyQuestController* quest = context != nullptr ? context->DailyQuestOrNull() : nullptr) {
        quest->PopupFactory().ShowDailyQuestPopup();
    }
    HideAndDestroy();
}

void DailyQuestNotificationPopup::HideAndDestroy() {
    // `closing` is never reset. `Update` may ask for the close on every frame while the screen is
    // busy, and a click or the countdown may add to that; the window must be told once only.
    if (closing) return;
    closing = true;
    KillSequence();
    if (auto* window = windowView.Get()) {
        window->HideAndDestroy();
    } else {
        // With no window to run the hiding, the notice's own object is destroyed directly.
        Engine::Object::Destroy(&GetGameObject());
    }
}

}  // namespace Varko::DailyQuest::View
