#pragma once

#include <memory>
#include <string>

#include "assets/bundles/Asset.h"
#include "engine/render/Sprite.h"

namespace Varko::Framework::Bundles {

/// A sprite of a bundle: its PNG image and the metadata a view needs to show it.
class Sprite : public Asset {
public:
    static constexpr std::size_t MAX_META_BYTES = 64 * 1024;

    std::string name;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0F;
    float pivotX = 0.5F;
    float pivotY = 0.5F;
    /// The PNG file as stored.
    std::string png;

    /// What a view shows of it: its name, size, pixels per unit and pivot (no pixels are drawn).
    [[nodiscard]] Engine::SpritePtr ViewSprite() const;

    [[nodiscard]] static const AssetType& Type();
    [[nodiscard]] static std::shared_ptr<Asset> Load(AssetLoadContext& context);
};

/// The sprite a stored reference {"$ref": "<path>"} names in the same bundle; null when the value
/// is not such a reference or names no sprite.
[[nodiscard]] std::shared_ptr<Sprite> SpriteOrNull(const nlohmann::json& reference, AssetLoadContext& context);

/// A reference to an object template that the program registers with the engine by path.
class TemplateReference : public Asset {
public:
    std::string templatePath;

    [[nodiscard]] static const AssetType& Type();
    [[nodiscard]] static std::shared_ptr<TemplateReference> FromJson(const nlohmann::json& json, AssetLoadContext& context);
};

}  // namespace Varko::Framework::Bundles
