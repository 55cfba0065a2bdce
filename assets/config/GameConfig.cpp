/*
 * Fills the game configuration from a JSON object by expanding the header's field lists, so one
 * list supplies both the members and their keys. Template paths stay text until Template is
 * called, while the avatar sprite is resolved during loading.
 */
#include "assets/config/GameConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"


namespace Varko::Core {

using Framework::Bundles::TextOrEmpty;

namespace Bundles = Framework::Bundles;

Engine::GameObject* GameConfigTemplate::Template() const {
    return Bundles::TemplateOrNull(templatePath);
}

const Bundles::AssetType& GameConfig::Type() {
    static const Bundles::AssetType type{"GameConfig", &Bundles::LoadJsonAsset<GameConfig>};
    return type;
}

std::shared_ptr<GameConfig> GameConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("GameConfig is not an object");
    auto config = std::make_shared<GameConfig>();
// The # operator turns the field name into its key, so renaming a field also changes the key it is
// read from.
#define VARKO_GAME_CONFIG_READ(name) config->name.templatePath = TextOrEmpty(json, #name);
    VARKO_GAME_CONFIG_TEMPLATES_BEFORE_AVATAR(VARKO_GAME_CONFIG_READ)
    VARKO_GAME_CONFIG_TEMPLATES_AFTER_AVATAR(VARKO_GAME_CONFIG_READ)
#undef VARKO_GAME_CONFIG_READ
    const std::string avatar = TextOrEmpty(json, "DefaultAvatar");
    if (!avatar.empty()) {
        config->DefaultAvatar =
            std::dynamic_pointer_cast<Bundles::Sprite>(context.Resolve(avatar, Bundles::Sprite::Type()));
    }
    return config;
}

}  // namespace Varko::Core
