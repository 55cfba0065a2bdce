/*
 * Finds the slot machine to use by walking the location ids from the last location down to 0 and
 * taking the first one that has content. The two searches are independent: one asks the manifest
 * for a bundle, the other needs a template that can be found now, so they may settle on different
 * locations.
 */
#include "game/LocationBanditScreens.h"

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Sprite.h"
#include "services/screentime/ILocationProgress.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Varko::Core {

LocationBanditScreens::LocationBanditScreens(Framework::Bundles::BundleManager& bundles,
                                             const Framework::ILocationProgress& locationProgress)
    : bundleManager(bundles), locations(locationProgress) {}

std::string LocationBanditScreens::GetBanditBundleForCurrentLocation() {
    // With last location 5 and a bundle for location 3 but none for 5 or 4, the ids 5 and 4 are
    // passed over and the bundle of 3 is returned.
    for (std::int32_t id = locations.LastLocation(); id >= 0; --id) {
        const std::string bundle = "bandit_" + locations.GetLocationName(id);
        if (bundleManager.BundleExistsInManifest(bundle)) return bundle;
    }
    Engine::Log::Error("[BanditManager] [GetBanditBundleForCurrentLocation] no slot-machine bundle up to location " +
                       locations.GetLocationName(locations.LastLocation()));
    // An empty string tells the caller that no location had a bundle.
    return {};
}

Engine::GameObject* LocationBanditScreens::InstantiateBandit() {
    for (std::int32_t id = locations.LastLocation(); id >= 0; --id) {
        const std::string path = "Assets/Varko/Bandit/" + locations.GetLocationName(id) + "/Bandit.prefab";
        const auto reference = bundleManager.GetAssetOrNull<Framework::Bundles::TemplateReference>(path);
        Engine::GameObject* original = reference ? Engine::Templates::Find(reference->templatePath) : nullptr;
        // A missing asset and a reference whose template is not found are treated alike: the next
        // lower location is tried.
        if (original == nullptr) continue;
        Engine::Log::Info("[BanditManager] [InstantiateBandit] " + path + " ");
        return Engine::Object::Instantiate(*original);
    }
    Engine::Log::Error("[BanditManager] [InstantiateBandit] no slot-machine screen up to location " +
                       locations.GetLocationName(locations.LastLocation()));
    return nullptr;
}

}  // namespace Varko::Core
