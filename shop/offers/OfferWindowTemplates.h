#pragma once
// The code-built templates of the offer windows the scheduler opens: the conversion offer from
// the bundles, the resource, log-in offer and log-in reward windows from the game configuration.

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Varko::Offers {

struct OfferWindowTemplates final {
    OfferWindowTemplates() = delete;

    /// The bundle templates, relative to "Assets/Varko/" (the base bundle refers to them).
    [[nodiscard]] static const std::vector<std::string_view>& BundlePaths();
    /// Registers the bundle templates under their full paths.
    static void RegisterAll();

    static void BuildConversionOffer(Engine::GameObject& root);
};

}  // namespace Varko::Offers
