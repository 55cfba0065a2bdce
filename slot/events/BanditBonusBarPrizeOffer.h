#pragma once
// The window that announces a running time bonus of the personal event and its extra prize.

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Bandit {

class BonusBar;
class ViewTicker;

/// Takes the event bar's prizes (found by the tag "Varko/UI/EventBar"; without a bar it closes at
/// once), marks the offer shown, and hands the prizes back to the bar when it hides. It closes on a
/// click once its show animation allows clicks (`CanClick`); a time bonus that ends closes it too,
/// at once when clicks are allowed, else as soon as they are. `Closed` holds from the end of its
/// hide animation.
class BanditBonusBarPrizeOffer final : public Core::DialogWindowView {
public:
    ENGINE_CLONEABLE(BanditBonusBarPrizeOffer)

    BanditBonusBarPrizeOffer();
    BanditBonusBarPrizeOffer(const BanditBonusBarPrizeOffer& other);

    void HideAndDestroy() override;
    void OnHided() override;

    // Bound in the template: the button and the show animation's events.
    void OnClick();
    void CanClick();
    void AnimateExtraBonus();

    [[nodiscard]] bool Closed() const { return closed; }
    [[nodiscard]] bool Clicked() const { return clicked; }

    Engine::Ref<Framework::Inventory::ItemOrBonusView> bonusView;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> extraBonusView;
    Engine::Ref<ViewTicker> extraBonusViewTicker;
    /// Groups both prize views.
    Engine::Ref<Engine::GameObject> prizes;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate();
    [[nodiscard]] BonusBar* EventBarOrNull() const;

    bool canClick = false;
    bool clicked = false;
    bool closed = false;
    Engine::SubscriptionId updateId = 0;
};

}  // namespace Varko::Bandit
