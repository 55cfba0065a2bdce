/*
 * Declares the row component for one achievement. The public references and name lists are set up
 * on a template and survive cloning, while the private members belong to one live row and are
 * bound by Set and Start. Outside code binds a model, reports a claimed level or asks for the id;
 * the drawing follows from the model.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "progression/achievements/view/AchievementWidgetModel.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Slider;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Achievements {

/// Idle, or playing an upgrade animation (repaints wait for its end).
enum class AchievementWidgetState : std::int32_t { Idle = 1, Effect = 2 };

/// One achievement row: the idle, claim or received node, the bar and texts of the waiting
/// reward (or of the achievement), the reward, and a skeletal animation per level.
class AchievementWidget final : public Framework::GameBehaviour, public Framework::IListWidget<AchievementWidgetModelPtr> {
public:
    AchievementWidget() = default;
    AchievementWidget(const AchievementWidget& other);
    ENGINE_CLONEABLE(AchievementWidget)

    bool Set(const AchievementWidgetModelPtr& value) override;
    [[nodiscard]] AchievementWidgetModelPtr Model() const override { return model; }
    void Reset() override;
    // Empty while no model is set or the model has no aspect.
    [[nodiscard]] std::optional<BrisenKovald::Enums::AchievementId> AchievementId() const;
    [[nodiscard]] AchievementWidgetState State() const { return state; }

    void ClaimClick();
    // The level picks the upgrade animation, and the repaint follows when that animation
    // completes.
    void RewardClaimed(std::int32_t level) { PlayUpgradeAnimation(level); }
    void PlayIdleAnimation();
    void PlayUpgradeAnimation(std::int32_t level);
    // Draws at once, even in the Effect state; callers that must not cut off an upgrade animation
    // check the state first.
    void Repaint();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    // Indexed by level, as is the list below; the last name also serves negative achievement
    // levels.
    std::vector<std::string> idleAnimationsByLevel;
    std::vector<std::string> upgradeAnimationsByLevel;
    Engine::Ref<Framework::TextFormatEntity> labelTitle;
    Engine::Ref<Framework::TextFormatEntity> labelDesc;
    Engine::Ref<Framework::TextFormatEntity> progressLabel;
    Engine::Ref<Engine::Slider> progressBar;
    Engine::Ref<Engine::GameObject> nodeIdle;
    Engine::Ref<Engine::GameObject> nodeClaim;
    Engine::Ref<Engine::GameObject> nodeReceived;
    // Each of these views gets the same prize.
    std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusView>> itemOrBonusViews;
    Engine::Ref<Engine::Button> claimButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Does nothing without a skeleton; an empty `onComplete` means that nobody waits for the end.
    void SetAnimation(const std::string& name, const std::string& skin, std::function<void()> onComplete);
    void Unsubscribe();

    // This and the members below are not copied: a clone starts unbound and idle, and holds no ids
    // with which it could remove the source's listeners.
    AchievementWidgetModelPtr model;
    AchievementWidgetState state = AchievementWidgetState::Idle;
    // Zero means not subscribed, which makes a second Unsubscribe harmless.
    Engine::SubscriptionId modelSubscription = 0;
    Engine::SubscriptionId click = 0;
};

}  // namespace Varko::Achievements
