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

    /// The window a reward box style's bundle may refer to at "CustomReward/<style>/popup".
    static constexpr const char* CUSTOM_REWARD_TEMPLATE = "Assets/Varko/CustomReward/Templates/CustomRewardPopup.prefab";

    /// The bundle templates, relative to "Assets/Varko/" (the base bundle refers to them).
    [[nodiscard]] static const std::vector<std::string_view>& BundlePaths();
    /// Registers the bundle templates under their full paths.
    static void RegisterAll();

    static void BuildConversionOffer(Engine::GameObject& root);
    static void BuildMaxBetEnergyOffer(Engine::GameObject& root);
    static void BuildCustomReward(Engine::GameObject& root);
    static void BuildOffersInfoDebug(Engine::GameObject& root);
    /// The configured windows (fields `NoEnergyPopup`, `LoginOfferPopup`, `LoginRewardPopup`).
    static void BuildResourceOffer(Engine::GameObject& root);
    static void BuildLoginOffer(Engine::GameObject& root);
    static void BuildLoginReward(Engine::GameObject& root);
};

}  // namespace Varko::Offers
