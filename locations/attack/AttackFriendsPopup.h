#pragma once
// The attack screen's friends window: the player's friends who play the game, each with an
// attack button.

#include <memory>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}
namespace Varko::Services {
class FacebookFriends;
}

namespace Varko::Locations {

/// Shows the friends list of the installed context (no pinned row of the player's own), or
/// `noFriendsInfo` when it is empty; repaints on every change of the list while enabled.
/// Main thread only.
class AttackFriendsPopup final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(AttackFriendsPopup)
    AttackFriendsPopup();
    AttackFriendsPopup(const AttackFriendsPopup& other);
    ~AttackFriendsPopup() override;

    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;
    Engine::Ref<Engine::GameObject> noFriendsInfo;

    void Show() override;
    void UpdateView();
    /// Bound on the template: hides and destroys the window.
    void OnFriendsAdd() { HideAndDestroy(); }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct FriendList;
    std::unique_ptr<FriendList> list;
    Services::FacebookFriends* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Locations
