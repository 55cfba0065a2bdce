/*
 * Builds sprite and template-reference assets from bundle entries. A sprite entry is a 4-byte
 * length, that many bytes of JSON metadata, then the PNG. Malformed entries throw, while
 * `SpriteOrNull` answers an unusable reference with null.
 */
#include "assets/bundles/Sprite.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Framework::Bundles {

const AssetType& Sprite::Type() {
    static const AssetType type{"Sprite", &Sprite::Load};
    return type;
}

Engine::SpritePtr Sprite::ViewSprite() const {
    auto sprite = Engine::Sprite::Create(name, static_cast<float>(width), static_cast<float>(height), pixelsPerUnit);
    sprite->pivot = {pivotX, pivotY};
    return sprite;
}

std::shared_ptr<Sprite> SpriteOrNull(const nlohmann::json& reference, AssetLoadContext& context) {
    if (!reference.is_object()) return nullptr;
    const auto it = reference.find("$ref");
    if (it == reference.end() || !it->is_string()) return nullptr;
    return std::dynamic_pointer_cast<Sprite>(context.Resolve(it->get<std::string>(), Sprite::Type()));
}

std::shared_ptr<Asset> Sprite::Load(AssetLoadContext& context) {
    const std::string_view data = context.Data();
    if (data.size() < 4) throw std::invalid_argument("sprite entry too short");
    std::size_t metaBytes = 0;
    // Little-endian length: bytes 2C 01 00 00 give 300, so the PNG starts at offset 304. The
    // unsigned cast keeps bytes above 127 from sign-extending into the higher bits.
    for (std::size_t i = 0; i < 4; ++i) metaBytes |= static_cast<std::size_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    // The subtraction cannot wrap, since at least 4 bytes were checked above.
    if (metaBytes > MAX_META_BYTES || metaBytes > data.size() - 4) throw std::invalid_argument("sprite metadata out of bounds");
    const auto meta = nlohmann::json::parse(data.substr(4, metaBytes));
    if (!meta.is_object()) throw std::invalid_argument("sprite metadata is not an object");
    auto sprite = std::make_shared<Sprite>();
    // Defaults cover missing keys only; a key holding an incompatible type makes `value` throw and
    // the load fail.
    sprite->name = meta.value("name", std::string());
    sprite->width = meta.value("width", 0);
    sprite->height = meta.value("height", 0);
    sprite->pixelsPerUnit = meta.value("pixelsPerUnit", 100.0F);
    sprite->pivotX = meta.value("pivotX", 0.5F);
    sprite->pivotY = meta.value("pivotY", 0.5F);
    sprite->png = std::string(data.substr(4 + metaBytes));
    return sprite;
}

const AssetType& TemplateReference::Type() {
    static const AssetType type{"Template", &LoadJsonAsset<TemplateReference>};
    return type;
}

std::shared_ptr<TemplateReference> TemplateReference::FromJson(const nlohmann::json& json, AssetLoadContext&) {
    if (!json.is_object()) throw std::invalid_argument("template reference is not an object");
    auto reference = std::make_shared<TemplateReference>();
    // Only the path is stored here; a missing "template" key leaves it empty.
    reference->templatePath = json.value("template", std::string());
    return reference;
}

}  // namespace Varko::Framework::Bundles
