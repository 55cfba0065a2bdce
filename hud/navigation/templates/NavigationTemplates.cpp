/*
 * Builds navigation prefabs in code, as functions registered under the paths from which
 * NavigationManager instantiates them. RegisterAll supplies the builders, while the two path
 * functions tell bundle setup which references to hold. Both sides share the same constants, so a
 * path changed in one place stays matched.
 */
#include "hud/navigation/templates/NavigationTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/navigation/NavigationManager.h"
#include "hud/navigation/buttons/NavigateToBandit.h"
#include "widgets/navigation/NavigationButtonTemplates.h"

namespace Varko::Navigation {

namespace {

using Engine::GameObject;

void Screen(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
}

}  // namespace

void NavigationTemplates::RegisterAll() {
    Engine::Templates::Register(NavigationManager::TOUCH_BLOCKER_TEMPLATE, [](GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        auto* canvas = root.AddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(TOUCH_BLOCKER_SORTING_ORDER);
        root.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    });
    Engine::Templates::Register(NavigationManager::GLOBAL_MAP_TEMPLATE, [](GameObject& root) {
        Screen(root);
        NavigationButtonTemplates::Button<NavigateToBandit>(root, "ButtonBandit", "Slot machine");
    });
    Engine::Templates::Register(PLACEHOLDER_BANDIT, [](GameObject& root) {
        // Set explicitly because the template's path ends in PlaceholderBandit, not Bandit.
        root.SetName("Bandit");
        Screen(root);
        NavigationButtonTemplates::AddBackButton(root);
    });
}


const std::vector<std::string_view>& NavigationTemplates::BaseBundlePaths() {
    // Built once on the first call; the views point at string literals, so they stay valid as long
    // as the program runs.
    static const std::vector<std::string_view> paths = {NavigationManager::TOUCH_BLOCKER_TEMPLATE,
                                                        NavigationManager::GLOBAL_MAP_TEMPLATE};
    return paths;
}

std::string NavigationTemplates::BanditScreenPath(std::string_view locationName) {
    // For example, "Forest" gives "Assets/Varko/Bandit/Forest/Bandit.prefab"; the name is inserted
    // unchecked.
    return "Assets/Varko/Bandit/" + std::string(locationName) + "/Bandit.prefab";
}

}  // namespace Varko::Navigation
