#pragma once
// The parrot that opens the chest of the contract reward and offerwall reward windows.

#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "widgets/ads/IParrotView.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Animator;
class SkeletonAnimation;
}

namespace Varko::ContractOffers::View {

/// Played by an animator with the flags "Visibility" and "Opened" and an optional skeleton: its
/// animations call `OnStartShow` (the show animation once), `OnShown` (opens the chest, then the
/// idle animation loops) and `OnOpened` (raises `OpenEvent`).
class ContractParrotView final : public Engine::Component, public Ads::IParrotView {
public:
    /// Registers the animation events its animations call by name.
    ContractParrotView();
    ContractParrotView(const ContractParrotView& other);
    ENGINE_CLONEABLE(ContractParrotView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value) override;
    [[nodiscard]] bool Opened() const;
    void SetOpened(bool value);
    [[nodiscard]] Engine::Event<>& OpenEvent() override { return openEvent; }

    void OnStartShow();
    void OnShown();
    void OnOpened();

    Engine::Ref<Engine::SkeletonAnimation> parrotSkeleton;
    Engine::Ref<Engine::Animator> animator;
    std::string parrotShowAnimationName;
    std::string parrotIdleAnimationName;

private:
    Framework::UncopiedEvent<> openEvent;
};

}  // namespace Varko::ContractOffers::View
