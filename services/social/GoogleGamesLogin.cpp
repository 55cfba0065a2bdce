/*
 * Signs the player in to Play Games and packs the server auth code into a connect record.
 * RequestGoogleGamesAuthCode goes through Authenticate, which chooses between prompting and
 * silence by a flag in external storage, while CheckLogin relies on a session that already exists.
 * A cancelled sign-in sets the flag, and ActivateUseInteractiveLogonMode clears it. Callbacks keep
 * a pointer to this object, so it must outlive a request in progress.
 */
#include "services/social/GoogleGamesLogin.h"

#include "engine/Log.h"
#include "services/storage/ExternalStorage.h"

namespace Varko::GoogleGames {

using Platform::PlayGamesPlatform;
using Platform::SignInStatus;

GoogleGamesLogin::GoogleGamesLogin(Services::ExternalStorage& storage, std::string clientId)
    : externalStorage(storage), m_clientId(std::move(clientId)) {}

bool GoogleGamesLogin::IsLoggedIn() const {
    const bool loggedIn = PlayGamesPlatform::Instance().IsAuthenticated();
    Engine::Log::Info(std::string("[GoogleGamesLogin] [IsLoggedIn]:") + (loggedIn ? "True" : "False"));
    return loggedIn;
}

void GoogleGamesLogin::Authenticate(std::function<void(SignInStatus)> callback) {
    const auto interactivity = IsUseSilentLogonMode() ? Platform::SignInInteractivity::NoPrompt
                                                      : Platform::SignInInteractivity::CanPromptAlways;
    PlayGamesPlatform::Instance().Authenticate(interactivity, [this, callback = std::move(callback)](SignInStatus status) {
        Engine::Log::Info(std::string("[GoogleGamesLogin] [Authenticate]:") + Platform::ToString(status));
        // The player said no: do not prompt again until they ask for Play Games in the settings.
        if (status == SignInStatus::Canceled) ActivateUseSilentLogonMode();
        // Called after the flag is stored, so a retry made from inside the callback is already
        // silent.
        if (callback) callback(status);
    });
}

// Each answer ends in one of the two callbacks, if it is set: the error one for a failed status or
// an empty code, the success one otherwise.
void GoogleGamesLogin::RequestGoogleGamesAuthCode(ConnectCallback onSuccess, std::function<void(const std::string&)> onError) {
    Authenticate([this, onSuccess = std::move(onSuccess), onError = std::move(onError)](SignInStatus status) {
        if (status != SignInStatus::Success) {
            if (onError) onError(Platform::ToString(status));
            return;
        }
        const std::string code = PlayGamesPlatform::Instance().GetServerAuthCode();
        if (code.empty()) {
            if (onError) onError("Empty server auth code");
            return;
        }
        if (onSuccess) onSuccess(GetConnectData(code));
    });
}

void GoogleGamesLogin::CheckLogin(ConnectCallback callback) {
    if (!PlayGamesPlatform::Instance().IsAuthenticated()) {
        if (callback) callback(nullptr);
        return;
    }
    // Server auth codes are good for one use, so another is requested here and the one from the
    // sign-in is not reused.
    PlayGamesPlatform::Instance().GetAnotherServerAuthCode(
        true, [this, callback = std::move(callback)](const std::string& code) {
            if (callback) callback(code.empty() ? nullptr : GetConnectData(code));
        });
}

// Takes the code as it is; the callers in this class turn away an empty one beforehand.
std::shared_ptr<const Services::GoogleGamesConnect> GoogleGamesLogin::GetConnectData(const std::string& code) const {
    auto connect = std::make_shared<Services::GoogleGamesConnect>();
    connect->googleGames.authCode = code;
    connect->googleGames.clientId = m_clientId;
    return connect;
}

// A key that was never written reads as 0, so sign-in prompts until a cancel or an explicit call
// stores 1.
bool GoogleGamesLogin::IsUseSilentLogonMode() const { return externalStorage.GetInt(LogonUseSilentMode, 0) > 0; }
void GoogleGamesLogin::ActivateUseSilentLogonMode() { externalStorage.SetInt(LogonUseSilentMode, 1); }
void GoogleGamesLogin::ActivateUseInteractiveLogonMode() { externalStorage.SetInt(LogonUseSilentMode, 0); }
// This flag is only stored and read back in this class and has no influence on how sign-in runs.
bool GoogleGamesLogin::IsDebugResetProfile() const { return externalStorage.GetInt(LogonDebugResetProfile, 0) > 0; }
void GoogleGamesLogin::ActivateDebugResetProfile() { externalStorage.SetInt(LogonDebugResetProfile, 1); }
void GoogleGamesLogin::DisableDebugResetProfile() { externalStorage.SetInt(LogonDebugResetProfile, 0); }
void GoogleGamesLogin::SignOut() { PlayGamesPlatform::Instance().SignOut(); }

}  // namespace Varko::GoogleGames
