#pragma once
// Assets held by bundles: the base of every loaded asset and the description of an asset type.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class GameObject;
}

namespace Varko::Framework::Bundles {

class AssetLoadContext;

/// Base of every object a bundle hands out (data assets, sprites, template references).
/// Assets are shared: a caller may keep one after its bundle was unloaded.
class Asset {
public:
    virtual ~Asset() = default;
    /// The project path the asset was loaded from.
    [[nodiscard]] const std::string& AssetPath() const { return m_assetPath; }
    void SetAssetPath(std::string path) { m_assetPath = std::move(path); }

private:
    std::string m_assetPath;
};

/// What the bundle must know to turn a stored entry into an object: the stored type name and the
/// loader. Each asset class gives one with a static `Type()`.
struct AssetType {
    std::string_view name;
    /// Builds the asset from its entry; throws on data that does not fit (caught by the bundle).
    std::shared_ptr<Asset> (*load)(AssetLoadContext& context);
};

/// What a loader sees of the entry it is building.
class AssetLoadContext {
public:
    virtual ~AssetLoadContext() = default;
    [[nodiscard]] virtual std::string_view Path() const = 0;
    /// The stored bytes of the entry (JSON text for data assets).
    [[nodiscard]] virtual std::string_view Data() const = 0;
    /// The entry parsed as JSON (parsed once; throws when it is not JSON).
    [[nodiscard]] virtual const nlohmann::json& Json() = 0;
    /// Another asset of the same bundle by path and type, for references between assets; none
    /// when missing, of another type, or when the reference would loop.
    [[nodiscard]] virtual std::shared_ptr<Asset> Resolve(std::string_view path, const AssetType& type) = 0;
};

/// The text under `key` of a data asset's JSON object; empty when the key is absent or holds
/// something other than text (a data asset's optional template path, say).
[[nodiscard]] std::string TextOrEmpty(const nlohmann::json& json, std::string_view key);

/// The template registered at `path` (a bundle stores a template as that path), or null; an
/// empty path, a reference left unset, names none.
[[nodiscard]] Engine::GameObject* TemplateOrNull(std::string_view path);

/// Helper for data assets stored as JSON: `T::FromJson(json, context)` builds the object.
template <typename T>
std::shared_ptr<Asset> LoadJsonAsset(AssetLoadContext& context) {
    return T::FromJson(context.Json(), context);
}

}  // namespace Varko::Framework::Bundles
