#pragma once
// Shows the objects that offer VIP for sale only while buying it makes sense.

#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Varko::Bonuses {
class PremiumMode;
}

namespace Varko::Util::UI {

/// While enabled, follows the VIP mode: every target is active exactly when `CanBuyVip` holds.
/// Main thread only.
class VipActivator final : public Framework::GameBehaviour {
public:
    VipActivator() = default;
    VipActivator(const VipActivator& other) : GameBehaviour(other), targets(other.targets) {}
    ENGINE_CLONEABLE(VipActivator)

    /// No tutorial, the hint "hintHidePremium" inactive, VIP off, and a VIP lot exists.
    [[nodiscard]] static bool CanBuyVip();
    void UpdateState();

    void OnCloned(const Engine::CloneMap& map) override;

    std::vector<Engine::Ref<Engine::GameObject>> targets;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Bonuses::PremiumMode* subscribed = nullptr;
    Engine::SubscriptionId changedId = 0;
};

}  // namespace Varko::Util::UI
