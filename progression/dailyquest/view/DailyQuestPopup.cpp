/*
 * Runs the quest window from opening to chest. `Start` sets the header bar to the remembered count
 * and fills the window, `OnShowed` lets the bar run, and quest updates only mark the window dirty
 * for `Update` to rebuild. A claim goes from the widget to the claim pop-up; the end of that
 * pop-up's closing refreshes the tasks and, after a delay, the header count. `collectedTaskCount`
 * is the count the header displays, which may lag behind the quest's own, and it is the value
 * written to storage.
 */
#include "progression/dailyquest/view/DailyQuestPopup.h"

#include <algorithm>

#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/dailyquest/DailyQuestPopupFactory.h"
#include "progression/dailyquest/view/DailyQuestProgressBar.h"
#include "progression/dailyquest/view/DailyQuestTaskLook.h"
#include "progression/dailyquest/view/DailyQuestTaskWidget.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "services/storage/ExternalStorage.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyQuest::View {

// Defined here so that the header needs just a forward declaration. The `unique_ptr` to it is also
// why the constructors and the destructor are defined in this file, where the type is complete.
struct DailyQuestPopup::TaskList final : Framework::ScrollableWidgetList<DailyQuestTaskStatePtr, DailyQuestTaskWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

namespace {

DailyQuestController* QuestOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->DailyQuestOrNull() : nullptr;
}

Services::ExternalStorage* StorageOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->ExternalStorageOrNull() : nullptr;
}

const std::vector<DailyQuestTaskStatePtr>& NoTasks() {
    // Static because `Tasks` returns a reference, which must outlive the call even when no states
    // have been set.
    static const std::vector<DailyQuestTaskStatePtr> none;
    return none;
}

}  // namespace

DailyQuestPopup::DailyQuestPopup() = default;

DailyQuestPopup::DailyQuestPopup(const DailyQuestPopup& other)
    : WindowBaseView(other),
      progressBar(other.progressBar),
      headerChest(other.headerChest),
      scroll(other.scroll),
      claimRewardPopupAnimator(other.claimRewardPopupAnimator),
      claimRewardPopupAnimatorOpenedParameter(other.claimRewardPopupAnimatorOpenedParameter),
      claimRewardPopupItemOrBonusView(other.claimRewardPopupItemOrBonusView),
      tooltipQuestRewards(other.tooltipQuestRewards),
      timerObject(other.timerObject),
      progressBarUpdateDelay(other.progressBarUpdateDelay),
      delayBeforeClose(other.delayBeforeClose) {}

DailyQuestPopup::~DailyQuestPopup() = default;

void DailyQuestPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    progressBar = map.Map(progressBar);
    headerChest = map.Map(headerChest);
    scroll = map.Map(scroll);
    claimRewardPopupAnimator = map.Map(claimRewardPopupAnimator);
    claimRewardPopupItemOrBonusView = map.Map(claimRewardPopupItemOrBonusView);
    tooltipQuestRewards = map.Map(tooltipQuestRewards);
    timerObject = map.Map(timerObject);
}

const std::vector<DailyQuestTaskStatePtr>& DailyQuestPopup::Tasks() const { return tasks ? *tasks : NoTasks(); }

DailyQuestTaskWidget* DailyQuestPopup::TaskWidgetOrNull(std::int32_t index) const {
    return tasksList ? tasksList->GetWidget(index) : nullptr;
}

void DailyQuestPopup::Awake() {
    WindowBaseView::Awake();
    // Must exist before `UpdateState` first runs, or the tasks wouldn't reach the list. Without a
    // scroll reference it stays null, and its users check for that.
    if (auto* behaviour = scroll.Get()) tasksList = std::make_unique<TaskList>(*behaviour, false);
}

void DailyQuestPopup::Start() {
    WindowBaseView::Start();
    DailyQuestController* quest = QuestOrNull();
    Services::ExternalStorage* storage = StorageOrNull();
    // A missing entry reads as the largest integer, so the `min` below picks the current count and
    // the bar has nothing to run. With 2 stored, 3 collected and 5 in total, the bar opens at 0.4
    // and later runs to 0.6.
    const std::int32_t stored = storage != nullptr ? storage->GetInt(CollectedTaskCountStorageKey, std::numeric_limits<std::int32_t>::max())
                                                   : std::numeric_limits<std::int32_t>::max();
    const std::int32_t collected = quest != nullptr ? quest->GetCollectedTasks() : 0;
    // Set before `UpdateState`, which saves this field and takes the bar's target from it;
    // otherwise the initial lowest integer would be stored and used.
    collectedTaskCount = collected;
    if (auto* bar = progressBar.Get()) {
        const std::int32_t total = quest != nullptr ? quest->TotalTask() : 0;
        bar->SetValue(DailyQuestProgressBar::Ratio(std::min(stored, collected), total));
        // `UpdateState` below already gives the bar its target. The pause holds it at the opening
        // value until `OnShowed`, so the player sees the whole run.
        bar->SetPause(true);
        bar->SetMaxCounterNumber(total);
    }
    UpdateState();
    if (quest != nullptr && (quest->IsNew() || quest->IsProgress())) quest->MarkRead();
}

void DailyQuestPopup::OnShowed() {
    WindowBaseView::OnShowed();
    if (auto* bar = progressBar.Get()) bar->SetPause(false);
    DailyQuestController* quest = QuestOrNull();
    // Covers a window opened with everything already collected. When the stored and current counts
    // are equal the bar doesn't move, so no "Bubble" is triggered whose end could lead to the
    // chest.
    if (quest != nullptr && quest->Completed() && quest->IsAllTaskCollected()) OpenClaimChestPopup();
}

void DailyQuestPopup::OnEnable() {
    WindowBaseView::OnEnable();
    subscribed = QuestOrNull();
    // Only a flag is set, so several updates within a frame cost one rebuild.
    if (subscribed != nullptr) subscription = subscribed->EvUpdated.Subscribe([this] { isDirty = true; });
}

void DailyQuestPopup::OnDisable() {
    Engine::Log::Info("[DailyQuestPopup] [OnDisable] the quest window closes");
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(subscription);
    subscribed = nullptr;
    subscription = 0;
    WindowBaseView::OnDisable();
}

void DailyQuestPopup::Update() {
    // While the quest cools down the window keeps what it shows.
    DailyQuestController* quest = QuestOrNull();
    // The flag survives this return: a change that arrives while the quest is inactive is applied
    // on the first frame it is active again.
    if (!isDirty || quest == nullptr || !quest->Active()) return;
    isDirty = false;
    UpdateState();
}

void DailyQuestPopup::OnDestroy() {
    WindowBaseView::OnDestroy();
    destroyEvent.Invoke(*this);
}

void DailyQuestPopup::UpdateState() {
    DailyQuestController* quest = QuestOrNull();
    // A fresh vector is built each time and then shared by `tasks` and the list, so neither
    // depends on the controller's storage.
    auto states = std::make_shared<std::vector<DailyQuestTaskStatePtr>>(quest != nullptr ? quest->GetTaskStates()
                                                                                         : std::vector<DailyQuestTaskStatePtr>());
    std::int32_t scrollTo = -1;
    if (isInitialScroll) {
        isInitialScroll = false;
        // Only the first pass makes the task bars animate and picks a scroll position, so later
        // refreshes don't move the player's view. With tasks 0 and 1 collected and 2 not,
        // `scrollTo` becomes 2; with all collected it stays -1.
        for (const auto& state : *states) state->SetAnimateProgressBar(true);
        const auto open = std::find_if(states->begin(), states->end(), [](const DailyQuestTaskStatePtr& state) { return !state->collected; });
        if (open != states->end()) scrollTo = static_cast<std::int32_t>(open - states->begin());
    }
    tasks = states;
    if (tasksList) tasksList->Set(tasks, scrollTo, -1, 0.0F);
    if (auto* tooltip = tooltipQuestRewards.Get()) {
        tooltip->SetPack(DailyQuestTaskLook::Pack(quest != nullptr ? quest->Rewards() : std::vector<BrisenKovald::Server::ItemOrBonus>()));
    }
    UpdateProgressBar();
    if (auto* timer = timerObject.Get()) timer->SetActive(quest == nullptr || !quest->IsAllTaskCompleted());
    isActive.Invoke(quest != nullptr && quest->Active());
}

void DailyQuestPopup::UpdateProgressBar() {
    // Saves the displayed count, not the quest's. If the window closes after a claim but before
    // the header has followed, the old count stays stored and the next opening plays the missing
    // step.
    if (Services::ExternalStorage* storage = StorageOrNull()) storage->SetInt(CollectedTaskCountStorageKey, collectedTaskCount);
    auto* bar = progressBar.Get();
    if (bar == nullptr) return;
    const DailyQuestController* quest = QuestOrNull();
    const bool wasPlaying = bar->IsPlaying();
    bar->SetTargetValue(DailyQuestProgressBar::Ratio(collectedTaskCount, quest != nullptr ? quest->TotalTask() : 0));
    // Comparing before and after fires the trigger once per run: a new target given to a bar that
    // is already running doesn't bubble the chest again.
    if (!wasPlaying && bar->IsPlaying()) {
        if (auto* chest = headerChest.Get()) chest->SetTrigger("Bubble");
    }
}

void DailyQuestPopup::OnClaimTaskReward(DailyQuestTaskWidget& widget) { ShowClaimRewardPopup(widget.Index()); }

void DailyQuestPopup::ShowClaimRewardPopup(std::int32_t taskIndex) {
    if (taskIndex < 0) return;
    DailyQuestController* quest = QuestOrNull();
    if (auto* view = claimRewardPopupItemOrBonusView.Get()) {
        view->SetPack(DailyQuestTaskLook::Pack(quest != nullptr ? quest->GetTaskRewards(taskIndex) : BrisenKovald::Server::ItemOrBonus::EMPTY_LIST()));
    }
    if (auto* popup = claimRewardPopupAnimator.Get()) popup->SetBool(claimRewardPopupAnimatorOpenedParameter, true);
    // Claimed last, so the rewards shown above are read from the quest as it was before the claim.
    if (quest != nullptr) quest->CollectTaskReward(taskIndex);
}

void DailyQuestPopup::CloseClaimRewardPopup() {
    Engine::Log::Info("[DailyQuestPopup] [CloseClaimRewardPopup]");
    // Starts the closing only; the refresh waits for `OnRewardPopupClosed` at the animation's end.
    if (auto* popup = claimRewardPopupAnimator.Get()) popup->SetBool(claimRewardPopupAnimatorOpenedParameter, false);
}

void DailyQuestPopup::OnRewardPopupClosed() {
    // Set before `UpdateState`, so that the states fetched there are requested with the flag
    // already in place.
    if (DailyQuestController* quest = QuestOrNull()) quest->SetFreshlyCompleteTaskFlag();
    UpdateState();
    // The window and the delay are passed as parameters because a coroutine keeps copies of those
    // in its frame, whereas captures would sit in a temporary lambda that is gone by the time the
    // wait ends. `collectedTaskCount` changes only after the wait, so the `UpdateState` above
    // leaves the header at the old count.
    StartRoutine([](DailyQuestPopup* self, float delay) -> Engine::Routine {
        co_await Engine::WaitForSeconds(delay);
        DailyQuestController* quest = QuestOrNull();
        self->collectedTaskCount = quest != nullptr ? quest->GetCollectedTasks() : 0;
        self->UpdateProgressBar();
    }(this, progressBarUpdateDelay));
}

void DailyQuestPopup::OnHeaderChestBubbled() {
    DailyQuestController* quest = QuestOrNull();
    // The bubble also plays after claims that leave tasks open; then nothing more happens.
    if (quest != nullptr && quest->Completed() && quest->IsAllTaskCollected()) OpenClaimChestPopup();
}

void DailyQuestPopup::OpenClaimChestPopup() {
    DailyQuestController* quest = QuestOrNull();
    Engine::Animator* chest = headerChest.Get();
    if (quest == nullptr) return;
    if (chest == nullptr) {
        Engine::Log::Error("[DailyQuestPopup][OpenClaimChestPopup] headerChest is null");
        return;
    }
    // The chest's world position becomes the flight's starting point, with z dropped.
    const Engine::Vector3 from = Framework::Inventory::TransformSpace::WorldPosition(chest->GetGameObject());
    quest->PopupFactory().ShowDailyQuestChestPopup(quest->Rewards(), Engine::Vector2{from.x, from.y});
    StartRoutine([](DailyQuestPopup* self, float delay) -> Engine::Routine {
        co_await Engine::WaitForSeconds(delay);
        self->HideAndDestroy();
    }(this, delayBeforeClose));
    // Hides the header's chest while the window is still open for `delayBeforeClose`, as the
    // pop-up's own chest starts from the same place.
    chest->SetBool("Visibility", false);
}

}  // namespace Varko::DailyQuest::View
