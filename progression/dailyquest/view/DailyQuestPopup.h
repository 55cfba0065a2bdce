#pragma once
// The daily quest window: header bar of collected tasks, the task list, the claim pop-up of a
// task reward and the way to the chest.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/dailyquest/DailyQuestTaskState.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::DailyQuest {
class DailyQuestController;
}

namespace Varko::DailyQuest::View {

class DailyQuestProgressBar;
class DailyQuestTaskWidget;

/// Opened only through the quest's pop-up factory, which listens to `destroyEvent`.
///
/// The header bar opens at the collected count the player saw last time (stored under
/// "DailyQuest.CollectedTaskCount"; the current count when that is smaller) and runs to the
/// current count once the window has shown, firing the header chest's "Bubble" when it starts
/// to move. A claim shows its rewards at once and sends the claim; after its pop-up has closed
/// the task plays its collect animation and the header follows `progressBarUpdateDelay` seconds
/// later. With the quest complete and every reward collected, the chest pop-up opens from the
/// header chest and this window closes `delayBeforeClose` seconds later.
class DailyQuestPopup : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(DailyQuestPopup)
    DailyQuestPopup();
    /// A copy starts without list, states and subscribers.
    DailyQuestPopup(const DailyQuestPopup& other);
    ~DailyQuestPopup() override;

    static constexpr const char* CollectedTaskCountStorageKey = "DailyQuest.CollectedTaskCount";

    void OnShowed() override;

    /// Bound to every task widget's claim event.
    void OnClaimTaskReward(DailyQuestTaskWidget& widget);
    /// Bound to the claim pop-up's button.
    void CloseClaimRewardPopup();
    /// The end of the claim pop-up's closing animation.
    void OnRewardPopupClosed();
    /// The end of the header chest's "Bubble" animation.
    void OnHeaderChestBubbled();

    void ShowClaimRewardPopup(std::int32_t taskIndex);
    void OpenClaimChestPopup();
    void UpdateState();
    void UpdateProgressBar();

    [[nodiscard]] std::int32_t CollectedTaskCount() const { return collectedTaskCount; }
    [[nodiscard]] const std::vector<DailyQuestTaskStatePtr>& Tasks() const;
    /// The widget that shows task `index` now, or null.
    [[nodiscard]] DailyQuestTaskWidget* TaskWidgetOrNull(std::int32_t index) const;

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<DailyQuestProgressBar> progressBar;
    Engine::Ref<Engine::Animator> headerChest;
    Engine::Event<bool> isActive;
    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;
    Engine::Ref<Engine::Animator> claimRewardPopupAnimator;
    std::string claimRewardPopupAnimatorOpenedParameter = "opened";
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> claimRewardPopupItemOrBonusView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> tooltipQuestRewards;
    Engine::Ref<Engine::GameObject> timerObject;
    float progressBarUpdateDelay = 0.8F;
    float delayBeforeClose = 0.25F;

    Engine::Event<DailyQuestPopup&> destroyEvent;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct TaskList;
    std::unique_ptr<TaskList> tasksList;
    std::shared_ptr<const std::vector<DailyQuestTaskStatePtr>> tasks;
    bool isInitialScroll = true;
    std::int32_t collectedTaskCount = std::numeric_limits<std::int32_t>::min();
    bool isDirty = false;
    DailyQuestController* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::DailyQuest::View
