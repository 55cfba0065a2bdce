/*
 * Mirrors the daily quest's state onto the icon's animator, badge and countdown, and opens the
 * quest window on a click. Enabling subscribes `Refresh` to the controller's update event and also
 * runs it once directly, since the event reports only later updates. Each refresh and click looks
 * the controller up again and copes with there being none, while the subscribed one is remembered
 * so that disabling unsubscribes from that same object.
 */
#include "progression/dailyquest/view/DailyQuestIcon.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/dailyquest/DailyQuestPopupFactory.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::DailyQuest::View {

namespace {

DailyQuestController* QuestOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->DailyQuestOrNull() : nullptr;
}

}  // namespace

DailyQuestIcon::DailyQuestIcon(const DailyQuestIcon& other)
    : Component(other),
      timerObject(other.timerObject),
      animator(other.animator),
      enabledParameter(other.enabledParameter),
      badge(other.badge) {}

void DailyQuestIcon::OnCloned(const Engine::CloneMap& map) {
    timerObject = map.Map(timerObject);
    animator = map.Map(animator);
    badge = map.Map(badge);
}

void DailyQuestIcon::OnEnable() {
    subscribed = QuestOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvUpdated.Subscribe([this] { Refresh(); });
    Refresh();
}

void DailyQuestIcon::OnDisable() {
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(subscription);
    subscribed = nullptr;
    subscription = 0;
}

void DailyQuestIcon::Refresh() {
    const DailyQuestController* quest = QuestOrNull();
    const bool held = quest != nullptr && quest->AspectOrNull() != nullptr;
    if (auto* animation = animator.Get()) animation->SetBool(enabledParameter, quest != nullptr && quest->Active());
    const bool notice = quest != nullptr && (quest->IsNew() || quest->IsProgress() || quest->Completed());
    hasNotification.Invoke(notice);
    if (auto* shown = badge.Get()) shown->SetActive(notice);
    // Hides the timer only for a held quest that is complete. With no controller or no aspect
    // `held` is false, so the timer stays visible.
    if (auto* timer = timerObject.Get()) timer->SetActive(!(held && quest->Completed()));
}

void DailyQuestIcon::OnClick() {
    if (DailyQuestController* quest = QuestOrNull()) quest->PopupFactory().ShowDailyQuestPopup();
}

}  // namespace Varko::DailyQuest::View
