#pragma once
// Tables of templates, sprites and colours by text id, kept in the bundles.

#include <array>
#include <memory>
#include <string>

#include "assets/bundles/Asset.h"
#include "assets/bundles/Sprite.h"
#include "assets/collections/Dictionary.h"

namespace Engine {
class GameObject;
}

namespace Varko::Framework::Bundles {

/// Base of the rows keyed by a text id; rows order by id (a missing row sorts first).
class TextIdRow : public IOwnerId<std::string> {
public:
    [[nodiscard]] const std::string& Id() const override { return id; }
    void SetId(std::string newId) override { id = std::move(newId); }
    [[nodiscard]] int CompareTo(const TextIdRow& other) const { return id.compare(other.id); }

    std::string id;
};

/// A template by id. The bundle stores the path under which the program registers the template.
class TemplateData : public TextIdRow {
public:
    std::string templatePath;
    /// The registered template, or none.
    [[nodiscard]] Engine::GameObject* Template() const;
};

class SpriteData : public TextIdRow {
public:
    std::shared_ptr<Sprite> sprite;
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
};

class ColorData : public TextIdRow {
public:
    std::array<float, 4> color{1.0F, 1.0F, 1.0F, 1.0F};  // RGBA, white by default
    [[nodiscard]] const std::array<float, 4>& Color() const { return color; }
};

/// {"$type": "TemplateContainer", "items": [{"id": "...", "template": "<template path>"}, null, ...]}
class TemplateContainer : public Collections::Dictionary<std::string, TemplateData> {
public:
    [[nodiscard]] static const AssetType& Type();
    [[nodiscard]] static std::shared_ptr<TemplateContainer> FromJson(const nlohmann::json& json, AssetLoadContext& context);
};

/// {"$type": "SpriteContainer", "items": [{"id": "...", "sprite": "<sprite path in the bundle>"}]}
class SpriteContainer : public Collections::Dictionary<std::string, SpriteData> {
public:
    [[nodiscard]] static const AssetType& Type();
    [[nodiscard]] static std::shared_ptr<SpriteContainer> FromJson(const nlohmann::json& json, AssetLoadContext& context);
};

/// {"$type": "ColorContainer", "items": [{"id": "...", "color": [r, g, b, a]}]}
class ColorContainer : public Collections::Dictionary<std::string, ColorData> {
public:
    [[nodiscard]] static const AssetType& Type();
    [[nodiscard]] static std::shared_ptr<ColorContainer> FromJson(const nlohmann::json& json, AssetLoadContext& context);
};

}  // namespace Varko::Framework::Bundles
