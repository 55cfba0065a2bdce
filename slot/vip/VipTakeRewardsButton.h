#pragma once
// The collect-all button: one tap collects every location's defence rewards while VIP is on,
// and offers VIP otherwise.

#include <cstdint>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Button;
}
namespace Varko::Features {
class ILocationDefenceRewards;
}

namespace Varko::Bonuses {

class PremiumMode;

/// Interactable while a defence reward waits, the hint "hideCollectAll" is inactive, and VIP is
/// on or a VIP lot granting collect-all exists; its animator's "VipActive" follows `IsEnabled`.
/// Main thread only.
class VipTakeRewardsButton final : public Framework::GameBehaviour {
public:
    VipTakeRewardsButton() = default;
    /// A copy takes its own button and animator when it is created.
    VipTakeRewardsButton(const VipTakeRewardsButton& other) : GameBehaviour(other) {}
    ENGINE_CLONEABLE(VipTakeRewardsButton)

    void ValidateState();
    void OnLocationUpdate(std::int32_t locationId);
    void OnHintChanged(const std::string& key);
    void OnClick();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> button;
    bool hasRewardsOnLocations = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    PremiumMode* subscribedMode = nullptr;
    Features::ILocationDefenceRewards* subscribedLocations = nullptr;
    Engine::Event<const std::string&>* subscribedHints = nullptr;
    Engine::SubscriptionId changedId = 0;
    Engine::SubscriptionId locationId = 0;
    Engine::SubscriptionId hintId = 0;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Bonuses
