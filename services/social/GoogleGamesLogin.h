#pragma once
// Play Games sign-in: silent or prompted by a stored flag, and the server auth code of a log-on.

#include <functional>
#include <memory>
#include <string>

#include "platform/social/PlayGamesPlatform.h"
#include "services/web/WebRecords.h"

namespace Varko::Services {
class ExternalStorage;
}

namespace Varko::GoogleGames {

/// Main thread only. The auth code is a secret: it goes into the connect record, never a log.
class GoogleGamesLogin final {
public:
    static constexpr const char* LogonUseSilentMode = "GoogleGamesManager.LogonUseSilentMode";
    static constexpr const char* LogonDebugResetProfile = "GoogleGamesManager.LogonDebugResetProfile";

    using ConnectCallback = std::function<void(std::shared_ptr<const Services::GoogleGamesConnect>)>;

    GoogleGamesLogin(Services::ExternalStorage& externalStorage, std::string clientId);

    /// Logs "[GoogleGamesLogin] [IsLoggedIn]:True" or ":False".
    [[nodiscard]] bool IsLoggedIn() const;
    /// Signs in without a prompt when the silent flag is set, else with one; a cancelled prompt
    /// sets the silent flag.
    void Authenticate(std::function<void(Platform::SignInStatus)> callback);
    /// Signs in and hands over the connect record of the code, or the error text (the status
    /// name, or "Empty server auth code").
    void RequestGoogleGamesAuthCode(ConnectCallback onSuccess, std::function<void(const std::string&)> onError);
    /// With the player signed in, a record with a fresh code; else (or for an empty code) null.
    void CheckLogin(ConnectCallback callback);
    [[nodiscard]] std::shared_ptr<const Services::GoogleGamesConnect> GetConnectData(const std::string& serverAuthCode) const;

    [[nodiscard]] bool IsUseSilentLogonMode() const;
    void ActivateUseSilentLogonMode();
    void ActivateUseInteractiveLogonMode();
    [[nodiscard]] bool IsDebugResetProfile() const;
    void ActivateDebugResetProfile();
    void DisableDebugResetProfile();
    void SignOut();

private:
    Services::ExternalStorage& externalStorage;
    std::string m_clientId;
};

}  // namespace Varko::GoogleGames
