/*
 * Fills in a toast for one reached level and decides when it goes away. Init sets the bar and
 * texts and starts a delay whose callback closes the toast; a tap, or a failed counter query in
 * Update, closes it earlier. These three ways meet in Close, and OnDisable then stops the timer
 * and tells the achievement list that the toast is over.
 */
#include "progression/achievements/view/AchievementNotification.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/achievements/AchievementList.h"
#include "progression/achievements/view/AchievementViews.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Achievements {

using Core::CounterID;
using Core::PopUpFactory;
using Framework::TextFormatItem;

// Four counters, each held below 1; one running minigame is enough to make the query fail.
const Core::CounterQuery AchievementNotification::NOT_ANIMATING_NO_MINIGAMES{
    PopUpFactory::Below1(CounterID::NumNavigationTasks), PopUpFactory::Below1(CounterID::NumImportantAnimations),
    PopUpFactory::Below1(CounterID::NumPendingMinigames), PopUpFactory::Below1(CounterID::NumActiveMinigames)};

// `tweenSequence` is left out, so a clone does not share the timer of the toast it was copied
// from. The copied references still point at the source's parts until OnCloned maps them.
AchievementNotification::AchievementNotification(const AchievementNotification& other)
    : WindowBaseView(other),
      labelTitle(other.labelTitle),
      progressLabel(other.progressLabel),
      progressBar(other.progressBar),
      showDelay(other.showDelay),
      descs(other.descs) {}

void AchievementNotification::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    labelTitle = map.Map(labelTitle);
    progressLabel = map.Map(progressLabel);
    progressBar = map.Map(progressBar);
}

void AchievementNotification::Init(std::int32_t achievementId, std::int64_t finishPoints) {
    if (auto* bar = progressBar.Get()) bar->SetValue(1.0F);
    if (auto* text = progressLabel.Get()) {
        text->SetFormatItem(TextFormatItem::FromNumber("points", finishPoints, 0));
        text->SetFormatItem(TextFormatItem::FromNumber("maxPoints", finishPoints, 0));
    }
    // An id without a description leaves the title as it was; the bar, the numbers and the timer
    // do not depend on it.
    if (const AchievementDescription* desc = descs.Get(static_cast<BrisenKovald::Enums::AchievementId>(achievementId))) {
        if (auto* text = labelTitle.Get()) text->SetFormatItem(TextFormatItem::FromTextId("text", desc->textNameId));
    }
    // Init may run again on the same toast: the old timer is stopped first, so it cannot close the
    // toast before the new delay is over.
    DisposeTweenSequence();
    tweenSequence = Engine::Tween::CreateSequence();
    // The callback holds a reference it can test, not `this`, because the toast may be destroyed
    // before the delay ends.
    Engine::Ref<AchievementNotification> self = this;
    tweenSequence->AppendInterval(showDelay).AppendCallback([self] {
        if (auto* toast = self.Get()) {
            // Let go of before Close, so that DisposeTweenSequence, when OnDisable calls it, finds
            // nothing to kill while this sequence is still running its own callback.
            toast->tweenSequence.reset();
            toast->Close();
        }
    });
}

void AchievementNotification::Update() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    // Without a context or counters the check is skipped and the toast stays until its timer or a
    // tap.
    if (counters != nullptr && !counters->Query(NOT_ANIMATING_NO_MINIGAMES)) Close();
}

void AchievementNotification::Click() {
    DisposeTweenSequence();
    if (auto* context = Tutorial::ProgressionContextOrNull()) context->NavigateToAchievements();
    Close();
}

void AchievementNotification::Close() {
    // Update can ask for this again in later frames while the toast is still hiding; only the
    // first request starts the hide.
    if (Hiding()) return;
    HideAndDestroy();
}

void AchievementNotification::DisposeTweenSequence() {
    if (tweenSequence) {
        // Moving the pointer out empties the member before Kill, so a nested call finds no
        // sequence and returns.
        auto sequence = std::move(tweenSequence);
        sequence->Kill();
    }
}

void AchievementNotification::OnDisable() {
    DisposeTweenSequence();
    // Reported here and not in Close, so a toast that is disabled in some other way also counts as
    // shown.
    if (AchievementList* list = AchievementsOrNull()) list->NotificationShown();
    WindowBaseView::OnDisable();
}

}  // namespace Varko::Achievements
