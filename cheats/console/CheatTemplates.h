#pragma once
// The developer console's window template, built in code and named by the bundles.

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Varko::Cheats {

struct CheatTemplates final {
    CheatTemplates() = delete;

    /// The bundle templates' relative paths.
    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();
    static void RegisterTemplates();
    /// Three tabs (grants, server cheats, slot and tools) with the command line above them;
    /// the player content holds the reports and the diagnostics' place for players.
    static void BuildConsole(Engine::GameObject& root);
};

}  // namespace Varko::Cheats
