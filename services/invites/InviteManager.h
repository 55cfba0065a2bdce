#pragma once
// Invitations: the platform's share sheet with the player's invitation link, and the Facebook
// ways of inviting friends.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::Services {
class LogonHandler;
class MobileEnvironmentApi;
}  // namespace Varko::Services

namespace Varko::Framework {

/// Made once by the game context; the start-up hands it the environment (`Initialize`) and a
/// restart takes it away (`Reset`). Without an environment the invitation link is empty.
///
/// Whether Messenger can be launched asks the Android package manager, and the app request goes
/// to the Facebook SDK; both through replaceable functions (tests), and without one Messenger
/// counts as missing and an app request is only logged. Main thread only.
class InviteManager final {
public:
    static constexpr std::string_view MessengerPackage = "com.facebook.orca";
    static constexpr std::string_view AppRequestMessage = "Come play this great game!";
    static constexpr std::string_view AppRequestFilter = "app_non_users";

    using LaunchIntentQuery = std::function<bool(std::string_view packageName)>;
    using AppRequestSender = std::function<void(const std::string& message, const std::vector<std::string>& filters)>;

    InviteManager(Localization::LocalizationManager& localization, Services::LogonHandler& logonHandler);
    ~InviteManager();
    InviteManager(const InviteManager&) = delete;
    InviteManager& operator=(const InviteManager&) = delete;

    void Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    void Reset();

    /// The share sheet with the localised subject, text + invitation link, and title.
    void NativeShare();
    [[nodiscard]] bool IsShareToMessengerAvailable() const;
    /// Opens Messenger's share address with the escaped link and the Facebook application id.
    void ShareToMessenger();
    [[nodiscard]] bool IsFacebookAppRequestAvailable();
    void FacebookAppRequest();

    void SetLaunchIntentQuery(LaunchIntentQuery query) { launchIntentQuery = std::move(query); }
    void SetAppRequestSender(AppRequestSender sender) { appRequestSender = std::move(sender); }

    /// Percent-encoding of everything but the unreserved characters (A-Z a-z 0-9 - _ . ~).
    [[nodiscard]] static std::string EscapeUrl(std::string_view text);

private:
    [[nodiscard]] std::string InvitationLinkUrl() const;

    Localization::LocalizationManager& localization;
    Services::LogonHandler& logonHandler;
    std::shared_ptr<const Services::MobileEnvironmentApi> env;
    LaunchIntentQuery launchIntentQuery;
    AppRequestSender appRequestSender;
};

}  // namespace Varko::Framework
