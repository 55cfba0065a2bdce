#pragma once
// The badge of one buyable contract; a tap opens its offer window.

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/contracts/ContractContent.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Animator;
}

namespace Varko::ContractOffers::View {

/// The animator's "Visibility" follows `Visibility`; "Effect" plays only together with a change
/// of visibility. The end of the hide animation (`OnDisappearance`) raises `DisappearanceEvent`.
class ContractOfferBadgeView final : public Util::Components::StateComponent {
public:
    /// Registers the animation event its hide animation calls by name.
    ContractOfferBadgeView();
    ContractOfferBadgeView(const ContractOfferBadgeView& other);
    ENGINE_CLONEABLE(ContractOfferBadgeView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const ContractPtr& Contract() const { return contract; }
    void SetContract(ContractPtr value);
    [[nodiscard]] bool Visibility() const { return visibility; }
    void SetVisibility(bool value);
    [[nodiscard]] bool Effect() const { return effect; }
    void SetEffect(bool value) { effect = value; }
    /// The animator's flags (false without animator).
    [[nodiscard]] bool VisibilityParameter() const;
    [[nodiscard]] bool EffectParameter() const;

    /// Bound to the badge's button.
    void OnClick();
    /// Animation event at the end of the hide animation.
    void OnDisappearance();

    Framework::KeyedEvent<ContractOfferBadgeView&> DisappearanceEvent;

    Engine::Ref<Engine::Animator> animator;

protected:
    void OnEnable() override;
    void OnUpdateState() override;

private:
    ContractPtr contract;
    bool visibility = false;
    bool effect = false;
};

}  // namespace Varko::ContractOffers::View
