#pragma once
// The short notice that slides in when a task of the daily quest completes.

#include <memory>
#include <string>

#include "assets/views/components/StateComponent.h"
#include "core/counters/CounterQuery.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "progression/dailyquest/DailyQuestTaskState.h"

namespace Engine {
class Animator;
class Image;
class Sequence;
}
namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::DailyQuest::View {

class DailyQuestProgressBar;
class DailyQuestTaskStyles;

/// Shows one task state; hides and destroys itself `showDelay` seconds after its window has
/// shown, when clicked (which opens the quest window), or at once when a navigation, an
/// important animation or a minigame begins. Going out of use raises `destroyEvent`, on which
/// the factory shows the next queued notice. The template carries `Core::Notification`, so a
/// queued notice waits while this one is on screen.
class DailyQuestNotificationPopup : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(DailyQuestNotificationPopup)
    DailyQuestNotificationPopup() = default;
    /// A copy starts without state, sequence or subscribers.
    DailyQuestNotificationPopup(const DailyQuestNotificationPopup& other);

    /// Nothing navigates, animates importantly, or runs or waits as a minigame.
    static const Core::CounterQuery NOT_ANIMATING_NO_MINIGAMES;
    static constexpr const char* CompletedParameter = "Completed";

    [[nodiscard]] const DailyQuestTaskStatePtr& TaskState() const { return taskState; }
    void SetTaskState(DailyQuestTaskStatePtr value);
    /// Bound to the notice's button.
    void Click();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Core::WindowBaseView> windowView;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<DailyQuestProgressBar> progressBar;
    Engine::Ref<Framework::TextFormatEntity> taskDescLabel;
    Engine::Ref<Framework::TextFormatEntity> taskIndexLabel;
    std::string taskIndexLabelIndexPlaceholder = "index";
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> rewards;
    std::shared_ptr<const DailyQuestTaskStyles> styles;
    float showDelay = 3;

    Engine::Event<DailyQuestNotificationPopup&> destroyEvent;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void Update() override;
    void OnUpdateState() override;

private:
    void HideAndDestroy();
    void KillSequence();

    DailyQuestTaskStatePtr taskState;
    std::shared_ptr<Engine::Sequence> tweenSequence;
    std::string currentStyle;
    Engine::SubscriptionId shownSubscription = 0;
    bool closing = false;
};

}  // namespace Varko::DailyQuest::View
