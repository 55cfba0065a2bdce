/*
 * Reads optional text and template references so that a missing value gives an empty result
 * instead of an exception.
 */
#include "assets/bundles/Asset.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"

namespace Varko::Framework::Bundles {

std::string TextOrEmpty(const nlohmann::json& json, std::string_view key) {
    // An array, a number or null at the top level reads as empty text too.
    if (!json.is_object()) return {};
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Engine::GameObject* TemplateOrNull(std::string_view path) { return path.empty() ? nullptr : Engine::Templates::Find(path); }

}  // namespace Varko::Framework::Bundles
