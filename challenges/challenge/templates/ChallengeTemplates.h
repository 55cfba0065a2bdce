#pragma once
// The code-built templates that every challenge style's bundles refer to.

#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Varko::Challenge {

/// One template per challenge window (the same for every style in this client), registered under
/// "Varko/Challenges/<name>"; a style's bundles refer to them from the style's own paths.
class ChallengeTemplates final {
public:
    ChallengeTemplates() = delete;

    /// The challenge's location screen ("Location/Location" of every style).
    static constexpr std::string_view LOCATION = "Varko/Challenges/Location";

    /// One style asset: its path below "Assets/Varko/Challenges/<style>/" without ".prefab", the
    /// registered template, and the bundle part ("bulk", "badge" or "offer") that carries it.
    struct StyleTemplate {
        std::string_view path;
        std::string_view templatePath;
        std::string_view bundlePart;
    };
    [[nodiscard]] static const std::vector<StyleTemplate>& StyleTemplates();
    static void RegisterAll();
    /// The HUD's row of challenge badges, on `object`.
    static void BuildBadgesContainer(Engine::GameObject& object);
};

}  // namespace Varko::Challenge
