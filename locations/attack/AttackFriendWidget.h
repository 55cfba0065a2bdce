#pragma once
// One friend of the attack screen's friends window, with a button that makes them the target.

#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "services/friends/FacebookFriends.h"

namespace Engine {
class Button;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Locations {

/// `AttackClick` asks the attack item for the friend as the next target (the window stays open;
/// the new target's screen follows once no pop-up is open). Main thread only.
class AttackFriendWidget final : public Framework::GameBehaviour, public Framework::IListWidget<Services::FacebookFriend> {
public:
    ENGINE_CLONEABLE(AttackFriendWidget)
    AttackFriendWidget() = default;
    AttackFriendWidget(const AttackFriendWidget& other) : GameBehaviour(other), user(other.user), attackButton(other.attackButton) {}

    Engine::Ref<Framework::Users::UserWidget> user;
    Engine::Ref<Engine::Button> attackButton;

    bool Set(const Services::FacebookFriend& model) override;
    [[nodiscard]] Services::FacebookFriend Model() const override { return uinfo; }
    void Reset() override { uinfo = {}; }
    void AttackClick();

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Services::FacebookFriend uinfo;
    Engine::SubscriptionId click = 0;
};

}  // namespace Varko::Locations
