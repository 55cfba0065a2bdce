#pragma once
// What the attack screen and its friends window reach of the game context beside the result
// windows' and the build screen's.

#include <cstdint>
#include <string_view>

namespace Engine {
class GameObject;
}
namespace Varko::Services {
class FacebookFriends;
}

namespace Varko::Locations {

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the attack screen and its windows find it there.
/// The actions do nothing while their manager does not exist.
class IAttackScreenContext {
public:
    virtual ~IAttackScreenContext() = default;
    /// The player's level score.
    [[nodiscard]] virtual std::int64_t PlayerLevelScore() = 0;
    /// The log-on's Facebook state: signed in, and with the friends permission.
    [[nodiscard]] virtual bool IsFacebookLoggedIn() = 0;
    [[nodiscard]] virtual bool HasFriendsPermission() = 0;
    /// Asks Facebook again for the friends permission.
    virtual void AddFriendsPermission() = 0;
    /// The player's friends who play the game; null while there is no list.
    [[nodiscard]] virtual Services::FacebookFriends* FacebookFriendsOrNull() = 0;
    /// Starts the social log-in with Facebook.
    virtual void SocialLoginFacebook() = 0;
    virtual void ShowAttackResultPopup() = 0;
    virtual void ShowAttackFriendsPopup() = 0;
    virtual void ShowLoginFacebookSuggwstion() = 0;
    virtual void ShowRevengePopup() = 0;
    /// Moves the renderers below `root` from the sorting layer `from` to `to`.
    virtual void ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) = 0;
};

/// The installed context as `IAttackScreenContext`, or null.
[[nodiscard]] IAttackScreenContext* InstalledAttackScreenContextOrNull();

}  // namespace Varko::Locations
