#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Varko::Hud {

class IMenuViewContext;

/// Shows the VIP entry outside the tutorial, and during it only while VIP mode is on.
class VipMenuAvailibility final : public Framework::GameBehaviour {
public:
    VipMenuAvailibility() = default;
    VipMenuAvailibility(const VipMenuAvailibility& other) : GameBehaviour(other), vipButton(other.vipButton) {}
    ENGINE_CLONEABLE(VipMenuAvailibility)

    void RefreshState();
    void OnCloned(const Engine::CloneMap& map) override { vipButton = map.Map(vipButton); }

    Engine::Ref<Engine::GameObject> vipButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IMenuViewContext* subscribed = nullptr;
    Engine::SubscriptionId tutorialId = 0;
    Engine::SubscriptionId premiumId = 0;
    Engine::SubscriptionId hintId = 0;
};

}  // namespace Varko::Hud
