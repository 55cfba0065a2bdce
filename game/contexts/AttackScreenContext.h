#pragma once
// What the scene components behind `Locations::IAttackScreenContext` reach of the game context.

#include <memory>

#include "locations/attack/IAttackScreenContext.h"

namespace Varko::Services {
class FacebookFriends;
class LogonHandler;
}  // namespace Varko::Services
namespace Varko::Profiles {
class ProfileManager;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Journal::View {
class JournalPopUps;
}
namespace Varko::Core {

class PopUpFactory;

/// `Locations::IAttackScreenContext` over the managers `GameContext` owns. It reaches `LogonHandler`, `PopUpFactory`,
/// `ProfileManager`, `PlayerData`, `FacebookFriends`, `JournalPopUps`. Each getter answers null while its manager does
/// not exist. Made and registered once by the game context; main thread only.
class AttackScreenContext final : public Locations::IAttackScreenContext {
public:
    AttackScreenContext(const std::unique_ptr<Services::LogonHandler>& logonHandler,
                        const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                        const std::unique_ptr<Profiles::ProfileManager>& profileManager,
                        const std::unique_ptr<::Varko::Player::PlayerData>& player,
                        const std::unique_ptr<Services::FacebookFriends>& facebookFriends,
                        const std::unique_ptr<::Varko::Journal::View::JournalPopUps>& journalPopUps)
        : logonHandler(logonHandler),
          popUpFactory(popUpFactory),
          profileManager(profileManager),
          player(player),
          facebookFriends(facebookFriends),
          journalPopUps(journalPopUps) {}

    [[nodiscard]] std::int64_t PlayerLevelScore() override;
    [[nodiscard]] bool IsFacebookLoggedIn() override;
    [[nodiscard]] bool HasFriendsPermission() override;
    void AddFriendsPermission() override;
    [[nodiscard]] Services::FacebookFriends* FacebookFriendsOrNull() override { return facebookFriends.get(); }
    void SocialLoginFacebook() override;
    void ShowAttackResultPopup() override;
    void ShowAttackFriendsPopup() override;
    void ShowLoginFacebookSuggwstion() override;
    void ShowRevengePopup() override;
    void ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) override;

private:
    const std::unique_ptr<Services::LogonHandler>& logonHandler;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Profiles::ProfileManager>& profileManager;
    const std::unique_ptr<::Varko::Player::PlayerData>& player;
    const std::unique_ptr<Services::FacebookFriends>& facebookFriends;
    const std::unique_ptr<::Varko::Journal::View::JournalPopUps>& journalPopUps;
};

}  // namespace Varko::Core
