#pragma once
// What the settings windows reach outside themselves, set by the game context when it is made.

#include <cstdint>
#include <functional>
#include <string>

#include "services/environment/LogonMode.h"

namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::Services {
class LogonHandler;
class MobileEnvironmentApi;
}  // namespace Varko::Services

namespace Varko::Settings {

class GameSettings;

/// The windows are made from templates by the pop-up factories, so they cannot receive their
/// dependencies through a constructor; they read them here. Every member may be empty or null:
/// what is missing is skipped. Main thread only.
struct SettingsWindowLinks {
    GameSettings* settings = nullptr;
    Framework::Localization::LocalizationManager* localization = nullptr;
    Services::LogonHandler* logonHandler = nullptr;
    /// The environment of the current run (null before the environment step).
    std::function<const Services::MobileEnvironmentApi*()> environment;
    std::function<bool()> appleSignInAvailable;
    std::function<bool()> googleGamesLoginSupported;
    /// Starts the asynchronous social log-in with account remap.
    std::function<void(Services::LogonMode)> socialLogin;
    /// Lets the next Play Games sign-in prompt.
    std::function<void()> activateInteractiveGoogleGamesLogon;
    std::function<void(std::function<void()> onHidden)> showLanguageChooser;
    std::function<void()> showAccountDeletion;
    std::function<std::int64_t()> myUserId;
    /// `GameDirector.DeleteAccount`: the callback receives whether the account was deleted.
    std::function<void(std::function<void(bool)>)> deleteAccount;
    /// `Game.Restart` with the language-switch reason.
    std::function<void()> restartForLanguageSwitch;

    static SettingsWindowLinks& Current();
    /// Opens an outside link of the environment; nothing for an empty address.
    static void OpenUrl(const std::string& url);
};

}  // namespace Varko::Settings
