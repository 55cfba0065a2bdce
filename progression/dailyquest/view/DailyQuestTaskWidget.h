#pragma once
// One row of the daily quest's task list.

#include <functional>
#include <optional>
#include <string>

#include "core/lists/IListWidget.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/dailyquest/DailyQuestTaskState.h"

namespace Engine {
class Animator;
class Button;
class Image;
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

/// Shows one task state: progress, rewards, index, look of its style and the five animator
/// bools; its claim button raises `claimEvent` (the window's template binds it, through
/// `claimBinding`, to `DailyQuestPopup::OnClaimTaskReward`).
class DailyQuestTaskWidget : public Engine::Component, public Framework::IListWidget<DailyQuestTaskStatePtr> {
public:
    ENGINE_CLONEABLE(DailyQuestTaskWidget)
    DailyQuestTaskWidget() = default;
    /// A copy starts without model and subscribers; it keeps the template's binding.
    DailyQuestTaskWidget(const DailyQuestTaskWidget& other);

    bool Set(const DailyQuestTaskStatePtr& state) override;
    [[nodiscard]] DailyQuestTaskStatePtr Model() const override { return model; }
    void Reset() override {}
    [[nodiscard]] std::int32_t Index() const { return index; }
    /// Bound to the claim button.
    void OnClaimReward();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Event<float> updateProgress;
    Engine::Ref<DailyQuestProgressBar> progressBar;
    Engine::Ref<Framework::TextFormatEntity> taskDescLabel;
    Engine::Ref<Framework::TextFormatEntity> taskIndexLabel;
    std::string taskIndexLabelIndexPlaceholder = "index";
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> rewards;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Animator> animator;
    std::string lockedParameter = "locked";
    std::string collectedParameter = "collected";
    std::string completedParameter = "completed";
    std::string justCollectedParameter = "justCollected";
    std::string collectingParameter = "collecting";
    std::shared_ptr<const DailyQuestTaskStyles> styles;
    Engine::Event<DailyQuestTaskWidget&> claimEvent;
    /// The template's binding of `claimEvent`, copied with the widget.
    std::function<void(DailyQuestTaskWidget&)> claimBinding;

private:
    std::string currentStyle;
    std::int32_t index = 0;
    DailyQuestTaskStatePtr model;
};

}  // namespace Varko::DailyQuest::View
