#pragma once
// One box kind on the shop's reward-box page: the box, its count, its timer, open or buy.

#include <cstdint>
#include <functional>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}
namespace Varko::Features {
class ILocalDeltaCounter;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::VarkoBox {

class VarkoBoxAspect;
class VarkoBoxController;
class VarkoBoxReward;

/// Follows the box of its `style`. With boxes available the open button asks the server to open
/// one (and triggers the reward-box interstitial); without, it buys the box's shop lot. The box
/// opens only when the server reports it opened (`EvOpened` for this box), never on the press:
/// `None` → `Idle` → (`Opened` → `Close` → `Idle`)… Animation completions run once the
/// animation's duration has passed on the wall clock. Every reference but `style` is optional.
/// When its box's item goes the widget drops the box and hides, also in the middle of an animation.
class VarkoBoxWidget final : public Framework::GameBehaviour {
public:
    enum class State : std::int32_t { None = 0, Idle = 1, Opened = 2, Close = 3 };

    ENGINE_CLONEABLE(VarkoBoxWidget)
    VarkoBoxWidget() = default;
    /// A copy starts without a box, a state or subscriptions.
    VarkoBoxWidget(const VarkoBoxWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void UpdateAspect(VarkoBoxAspect& box);
    void OpenButtonClick();
    void CloseButtonClick();
    void InfoButtonClick();
    void Open(VarkoBoxAspect* box, const BrisenKovald::Server::ItemOrBonus& value);

    [[nodiscard]] State CurrentState() const { return state; }
    [[nodiscard]] VarkoBoxAspect* Box() const { return aspect; }

    std::string style;
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    Engine::Ref<Shop::View::ShopLotPriceView> price;
    Engine::Ref<Engine::GameObject> openLabel;
    Engine::Ref<Engine::GameObject> title;
    Engine::Ref<Engine::GameObject> timer;
    Engine::Ref<Framework::TextFormatEntity> timerText;
    Engine::Ref<VarkoBoxReward> reward;
    Engine::Ref<Engine::GameObject> openButton;
    Engine::Ref<Engine::GameObject> closeButton;
    /// The player's diamonds (a component implementing `Features::ILocalDeltaCounter`), or none:
    /// an opened box's reward is held back there until the box closes.
    Engine::Ref<Engine::Component> diamondCounter;
    [[nodiscard]] Features::ILocalDeltaCounter* DiamondCounterOrNull() const;
    std::string appearAnimationName = "appear";
    std::string idleAnimationName = "idle";
    std::string openAnimationName = "open";
    std::string openedAnimationName = "opened";
    std::string closeAnimationName = "close";
    /// Sound-event assets, by path; empty: silent.
    std::string sfxAppear;
    std::string sfxOpen;
    std::string sfxClose;
    std::string infoTitleId;
    Engine::Ref<Framework::TextFormatEntity> countText;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetState(State next);
    void SetAnimation(const std::string& name, std::function<void()> completion);
    void AddAnimation(const std::string& name);
    void AppearDone();
    /// Its box is going: the widget lets go of it (a pending animation end finds none) and hides.
    void OnBoxRemoved(VarkoBoxAspect& box);

    VarkoBoxController* controller = nullptr;
    VarkoBoxAspect* aspect = nullptr;
    State state = State::None;
    double timestamp = 0;
    std::int32_t delay = 0;
    std::function<void()> onAnimationComplete;
    Engine::SubscriptionId updatedId = 0;
    Engine::SubscriptionId openedId = 0;
    Engine::SubscriptionId removedId = 0;
};

}  // namespace Varko::VarkoBox
