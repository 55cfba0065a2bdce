#pragma once
// One day card of the daily bonus screen.

#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/dailybonus/DailyBonusRewards.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::DailyBonus::View {

class DailyBonusRewardWidget : public Engine::Component {
public:
    ENGINE_CLONEABLE(DailyBonusRewardWidget)
    /// Registers the claimed clip's event.
    DailyBonusRewardWidget();
    /// A copy starts without subscribers.
    DailyBonusRewardWidget(const DailyBonusRewardWidget& other)
        : Component(other), animator(other.animator), view(other.view), checkBox(other.checkBox) {}

    /// The animator bools "claimed" and "current" and the card's rewards.
    void UpdateState(const RewardList& rewards, bool claimed, bool current);
    /// The end of the card's claimed animation.
    void OnClaimedAnimationComplete() { EvBecomeClaimed.Invoke(); }
    [[nodiscard]] Engine::GameObject* CheckBox() const { return checkBox.Get(); }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> animator;
    std::string animatorClaimedParameter = "claimed";
    std::string animatorCurrentParameter = "current";
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> view;
    Engine::Ref<Engine::GameObject> checkBox;
    Engine::Event<> EvBecomeClaimed;
};

}  // namespace Varko::DailyBonus::View
