#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/Asset.h"
#include "assets/bundles/Hash128.h"

namespace Varko::Framework::Bundles {

/// The list of all bundles with their hashes and direct dependencies; the data asset
/// "AssetBundleManifest" of the manifest bundle "bundles".
class AssetBundleManifest : public Asset {
public:
    static constexpr const char* PATH = "AssetBundleManifest.json";
    static constexpr std::size_t MAX_DEPENDENCIES = 1024;

    struct Info {
        Hash128 hash;
        std::vector<std::string> dependencies;
    };

    [[nodiscard]] std::vector<std::string> GetAllAssetBundles() const;
    [[nodiscard]] bool Contains(const std::string& name) const { return m_bundles.contains(name); }
    [[nodiscard]] std::vector<std::string> GetDirectDependencies(const std::string& name) const;
    /// The bundle's hash; zero for an unknown bundle.
    [[nodiscard]] Hash128 GetAssetBundleHash(const std::string& name) const;

    void Set(std::string name, Info info) { m_bundles[std::move(name)] = std::move(info); }

    [[nodiscard]] static const AssetType& Type();
    /// Rows with a malformed hash keep a zero hash; non-text dependencies are dropped.
    [[nodiscard]] static std::shared_ptr<AssetBundleManifest> FromJson(const nlohmann::json& json, AssetLoadContext& context);

private:
    std::map<std::string, Info> m_bundles;
};

}  // namespace Varko::Framework::Bundles
