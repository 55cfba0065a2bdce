#pragma once
// Links a social account to the player: the remap transaction with the web back end.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Task.h"
#include "engine/scene/Object.h"
#include "services/environment/LogonMode.h"
#include "services/web/WebRecords.h"

namespace Varko::Core {
class PopUpFactory;
class WaitingPopup;
}
namespace Varko::Services {
class ExternalStorage;
class LogonHandler;
class MobileEnvironmentApi;
struct SocialConnect;
}

namespace Varko::Profiles {

/// Signs in to a social platform, opens a remap transaction ("remapCreateTransaction"), lets the
/// player choose between the profiles the server knows for that person (confirming when the
/// choice has the lower level), commits it ("remapCompleteTransaction"), stores the new log-on
/// mode and restarts the game into the chosen profile. One flow at a time: a second start while
/// one signs in or a transaction is open is refused. Every failure ends the flow with false and
/// leaves the account as it was; a transaction that names no profile is such a failure (nothing
/// is committed). No connect data, auth code or token is ever logged.
///
/// Made once by the game context; the director calls `Initialize` at each start, the restart
/// calls `Reset`. Main thread only; the flow continues on the main thread.
class ProfileManager final {
public:
    ProfileManager(Services::ExternalStorage& externalStorage, Services::LogonHandler& logonHandler);
    ~ProfileManager();
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    void Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    void Reset();

    /// Set by the game context once every manager exists.
    void SetPopupFactory(Core::PopUpFactory* factory) { popupFactory = factory; }
    [[nodiscard]] Core::PopUpFactory* PopupFactory() const { return popupFactory; }
    /// Restarts the game for the log-on of the chosen profile (set by the game context).
    void SetRestart(std::function<void()> restartForSocialLogIn) { restart = std::move(restartForSocialLogIn); }

    [[nodiscard]] const Services::UserDesc& ActiveProfile() const { return activeProfile; }
    [[nodiscard]] bool WaitingLoginEnd() const { return waitingLoginEnd; }
    [[nodiscard]] const std::vector<Services::UserDesc>& Profiles() const { return profiles; }
    [[nodiscard]] bool TransactionOpen() const { return remapTransactionId.has_value(); }

    /// True when the account was switched (the game then restarts).
    Engine::Task<bool> SocialLoginAsync(Services::LogonMode logonMode);
    /// The index the selection pop-up reports when it closes (negative: closed without choice).
    Engine::Task<std::int32_t> ShowProfileSelectionAsync(const std::vector<Services::UserDesc>& choices);
    Engine::Task<bool> StartSocialLogin(Services::LogonMode logonMode);
    Engine::Task<bool> CompleteSocialLogin(std::int32_t profileIndex, Services::LogonMode logonMode);
    void CancelSocialLogin() { ClearRemapTransaction(); }

private:
    void CreateRemapTransaction(const std::shared_ptr<Engine::TaskCompletionSource<bool>>& task, Services::LogonMode logonMode,
                                const std::shared_ptr<const Services::SocialConnect>& socialConnect);
    void OnCreateRemapTransactionResponse(const std::shared_ptr<Engine::TaskCompletionSource<bool>>& task,
                                          const Services::RemapResponse* response);
    void OnRemapComplete(Services::LogonMode logonMode);
    void ClearRemapTransaction();
    void ShowWaiting();
    void HideWaiting();

    std::optional<std::string> remapTransactionId;
    std::shared_ptr<const Services::MobileEnvironmentApi> environmentApi;
    std::vector<Services::UserDesc> profiles;
    Services::ExternalStorage& externalStorage;
    Services::LogonHandler& logonHandler;
    Core::PopUpFactory* popupFactory = nullptr;
    std::function<void()> restart;
    bool waitingLoginEnd = false;
    Services::UserDesc activeProfile;
    Engine::Ref<Core::WaitingPopup> waitingPopup;
    /// Expires with the manager, so a late platform or web answer does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Profiles
