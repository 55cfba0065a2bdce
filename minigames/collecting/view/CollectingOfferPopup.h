#pragma once
// The pop-up that ends a won collect game: the total reward and the ladder of advert bonuses,
// raised by rewarded adverts or a payment; hiding it claims the reward.

#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
}
namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemUnitView;
}
namespace Varko::Util::Components {
class TweenCounter;
}

namespace Varko::Collecting {

class CollectingController;

/// Repaints after each update of the controller, each change of the VIP mode and a new
/// controller. Every button is ignored while the controller's request guard is set. Hiding the
/// window (whichever way it closes) sends the claim; its destruction raises `WindowHideEvent`.
/// The first completion after an advert bonus in a run offers the VIP mode
/// (`NumVipOfferFromMinigames`).
class CollectingOfferPopup final : public Util::Components::StateComponent {
public:
    /// Seconds after the ladder is full, once shown, before the complete button shows.
    static constexpr float ButtonsDelay = 1.5F;

    ENGINE_CLONEABLE(CollectingOfferPopup)
    CollectingOfferPopup() = default;
    CollectingOfferPopup(const CollectingOfferPopup& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] CollectingController* Collecting() const { return collecting; }
    void SetCollecting(CollectingController* value);
    [[nodiscard]] bool Showed() const { return showed; }

    // Bound in the template.
    void OnWatchAdv();
    void OnBuyButtonClick();
    void OnCompleteClick();

    Engine::Ref<Core::WindowBaseView> windowView;
    Engine::Ref<Util::Components::TweenCounter> textCount;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::Inventory::ItemUnitView> diamondPrice;
    Engine::Ref<Engine::GameObject> diamondButton;
    Engine::Ref<Engine::Button> watchButton;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> bonusViews;
    Engine::Event<> WindowHideEvent;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateState() override;

private:
    void OnShowed();
    void OnHided();
    void HideAndDestroy();
    Engine::Routine ShowButtons(float delay);

    bool showed = false;
    CollectingController* collecting = nullptr;
    Engine::SubscriptionId updateSubscription = 0;
    Engine::SubscriptionId premiumSubscription = 0;
    Engine::SubscriptionId showedSubscription = 0;
    Engine::SubscriptionId hidedSubscription = 0;
    bool premiumSubscribed = false;
    Engine::RoutineHandle buttons;
};

}  // namespace Varko::Collecting
