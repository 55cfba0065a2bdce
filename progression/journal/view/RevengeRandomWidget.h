#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
class GameObject;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Journal::View {

/// The attack's random target beside the aggressors: a placeholder while the target is a friend
/// choice, else the target's user; read when enabled.
class RevengeRandomWidget final : public Framework::GameBehaviour {
public:
    RevengeRandomWidget() = default;
    RevengeRandomWidget(const RevengeRandomWidget& other)
        : GameBehaviour(other), user(other.user), randomUser(other.randomUser), attackButton(other.attackButton) {}
    ENGINE_CLONEABLE(RevengeRandomWidget)

    void AttackClick();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Users::UserWidget> user;
    Engine::Ref<Engine::GameObject> randomUser;
    Engine::Ref<Engine::Button> attackButton;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::SubscriptionId click = 0;
};

}  // namespace Varko::Journal::View
