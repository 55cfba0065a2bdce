#pragma once
// The code-built templates of the attack's and the raid's windows (results, the attack's friends
// and the Facebook log-in suggestion) and their factory rows.

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Locations {

/// Configured templates (`attackResultPopup`, `raidResultPopup`): the counter, the factor labels,
/// three ladder labels, "ButtonClose", "ButtonTool", "ButtonWatch"; the raid's with a title. The
/// friends window (`FriendsAttackPopup`): the list of friends ("ButtonAttack" on each row), the
/// no-friends note, "ButtonClose". The log-in suggestion (bundle "PopUp/PopLoginFacebook"): a
/// dialog with "ButtonOk" and "ButtonClose".
struct MinigameResultTemplates final {
    MinigameResultTemplates() = delete;
    static constexpr std::string_view ATTACK_FIELD = "attackResultPopup";
    static constexpr std::string_view RAID_FIELD = "raidResultPopup";
    static constexpr std::string_view FRIENDS_FIELD = "FriendsAttackPopup";
    static constexpr std::string_view LOGIN_SUGGESTION = "PopUp/PopLoginFacebook";
    static constexpr int LADDER_LABELS = 3;

    static void BuildAttackTemplate(Engine::GameObject& root);
    static void BuildRaidTemplate(Engine::GameObject& root);
    /// Open the configured window; a missing template is logged and opens nothing.
    static void ShowAttackResultPopup(Core::PopUpFactory& factory);
    static void ShowRaidResultPopup(Core::PopUpFactory& factory, bool perfectRaid);

    static void BuildFriendsTemplate(Engine::GameObject& root);
    static void ShowAttackFriendsPopup(Core::PopUpFactory& factory);
    static void BuildLoginSuggestionTemplate(Engine::GameObject& root);
    /// `onOk` once the dialog has hidden with OK; a missing template is logged.
    static void ShowLoginFacebookSuggwstion(Core::PopUpFactory& factory, std::function<void()> onOk);
    /// The bundle templates (the log-in suggestion).
    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();
    static void RegisterTemplates();
};

}  // namespace Varko::Locations
