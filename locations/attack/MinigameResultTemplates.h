#pragma once
// The attack and raid result windows' code-built templates and their factory rows.

#include <string_view>

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Locations {

/// Configured templates (`attackResultPopup`, `raidResultPopup`): the counter, the factor labels,
/// three ladder labels, "ButtonClose", "ButtonTool", "ButtonWatch"; the raid's with a title.
struct MinigameResultTemplates final {
    MinigameResultTemplates() = delete;
    static constexpr std::string_view ATTACK_FIELD = "attackResultPopup";
    static constexpr std::string_view RAID_FIELD = "raidResultPopup";
    static constexpr int LADDER_LABELS = 3;

    static void BuildAttackTemplate(Engine::GameObject& root);
    static void BuildRaidTemplate(Engine::GameObject& root);
    /// Open the configured window; a missing template is logged and opens nothing.
    static void ShowAttackResultPopup(Core::PopUpFactory& factory);
    static void ShowRaidResultPopup(Core::PopUpFactory& factory, bool perfectRaid);
};

}  // namespace Varko::Locations
