/*
 * Builds assets from the entries of a parsed bundle file on demand and keeps them for later
 * requests. LoadAsset checks the entry and its type, then the finished assets, then runs the
 * type's loader with a LoadContext. A loader can ask that context for other assets, which leads
 * back into LoadAsset, so the set of paths now loading is what stops endless recursion.
 */
#include "assets/bundles/AssetBundle.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Varko::Framework::Bundles {

class AssetBundle::LoadContext final : public AssetLoadContext {
public:
    LoadContext(AssetBundle& bundle, const BundleEntry& entry) : m_bundle(bundle), m_entry(entry) {}
    std::string_view Path() const override { return m_entry.path; }
    std::string_view Data() const override { return m_bundle.m_file.Data(m_entry); }
    const nlohmann::json& Json() override {
        // Parsing waits until a loader asks for JSON; a parse error is thrown through the loader
        // and caught in LoadAsset.
        if (!m_json) m_json = nlohmann::json::parse(Data());
        return *m_json;
    }
    std::shared_ptr<Asset> Resolve(std::string_view path, const AssetType& type) override {
        return m_bundle.LoadAsset(path, type);
    }

private:
    AssetBundle& m_bundle;
    const BundleEntry& m_entry;
    std::optional<nlohmann::json> m_json;
};

AssetBundle::AssetBundle(std::string name, BundleFile file) : m_name(std::move(name)), m_file(std::move(file)) {}

std::unique_ptr<AssetBundle> AssetBundle::FromBytes(std::string name, std::string bytes, std::string& error) {
    auto file = BundleFile::Parse(std::move(bytes), error);
    if (!file) return nullptr;
    return std::make_unique<AssetBundle>(std::move(name), std::move(*file));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_file.Entries()) names.push_back(entry.path);
    return names;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view path, const AssetType& type) {
    if (m_unloaded) return nullptr;
    const BundleEntry* entry = m_file.FindOrNull(path);
    // Tested before the finished assets are searched, so an asset already built is still refused
    // when asked for under another type.
    if (entry == nullptr || entry->typeName != type.name || type.load == nullptr) return nullptr;
    if (const auto it = m_loaded.find(path); it != m_loaded.end()) return it->second;
    // If A refers to B and B back to A, the inner request for A ends here with null, and B's
    // loader decides what to do without it.
    if (m_loading.contains(path)) {
        Engine::Log::ErrorF("[AssetBundle] {0}: reference loop at {1}", m_name, path);
        return nullptr;
    }
    m_loading.emplace(path);
    std::shared_ptr<Asset> asset;
    try {
        LoadContext context(*this, *entry);
        asset = type.load(context);
    } catch (const std::exception& e) {
        Engine::Log::ErrorF("[AssetBundle] {0}: couldn't load {1} as {2}: {3}", m_name, path, type.name, e.what());
    }
    // The mark is removed after a caught failure as well; since a failed asset is not stored, the
    // next request tries the build again.
    m_loading.erase(m_loading.find(path));
    if (!asset) return nullptr;
    asset->SetAssetPath(std::string(path));
    m_loaded.emplace(std::string(path), asset);
    return asset;
}

void AssetBundle::Unload() {
    // Releases only the bundle's own references; assets that callers still hold stay alive.
    m_loaded.clear();
    m_unloaded = true;
}

}  // namespace Varko::Framework::Bundles
