/*
 * Turns the manifest JSON into a map from bundle name to hash and direct dependencies, and answers
 * lookups from it. The top level is strict and the rows are lenient: without a "bundles" object
 * the load throws, while a bad row only loses the values that do not fit.
 */
#include "assets/bundles/AssetBundleManifest.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Framework::Bundles {

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted.
    for (const auto& entry : m_bundles) names.push_back(entry.first);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& name) const {
    const auto it = m_bundles.find(name);
    // An unknown bundle looks the same as one without dependencies; Contains tells them apart.
    return it == m_bundles.end() ? std::vector<std::string>{} : it->second.dependencies;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& name) const {
    const auto it = m_bundles.find(name);
    return it == m_bundles.end() ? Hash128{} : it->second.hash;
}

const AssetType& AssetBundleManifest::Type() {
    static const AssetType type{"AssetBundleManifest", &LoadJsonAsset<AssetBundleManifest>};
    return type;
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const nlohmann::json& json, AssetLoadContext&) {
    // Calling find on JSON that is not an object gives end() and does not throw, so it may come
    // before the type check.
    const auto bundles = json.find("bundles");
    if (!json.is_object() || bundles == json.end() || !bundles->is_object()) {
        throw std::invalid_argument("manifest without a \"bundles\" object");
    }
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (const auto& [name, row] : bundles->items()) {
        Info info;
        if (row.is_object()) {
            if (const auto hash = row.find("hash"); hash != row.end() && hash->is_string()) {
                info.hash = Hash128::Parse(hash->get<std::string>()).value_or(Hash128{});
            }
            if (const auto deps = row.find("dependencies"); deps != row.end() && deps->is_array()) {
                for (const auto& dep : *deps) {
                    // The limit counts accepted names, so entries that are not text do not use it
                    // up; names past it are dropped without an error.
                    if (dep.is_string() && info.dependencies.size() < MAX_DEPENDENCIES) {
                        info.dependencies.push_back(dep.get<std::string>());
                    }
                }
            }
        }
        // Stored even when the row is not an object, so the bundle is still listed, with a zero
        // hash and no dependencies.
        manifest->m_bundles[name] = std::move(info);
    }
    return manifest;
}

}  // namespace Varko::Framework::Bundles
