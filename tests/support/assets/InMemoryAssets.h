/*
 * Keeps each asset under its path with a type name beside it; a lookup must match both to get the
 * shared asset.
 */
#pragma once
// An asset provider over a map of ready-made assets, for tests of code that reads assets by path.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/bundles/IAssetProvider.h"

namespace Varko::Testing {

class InMemoryAssets final : public Framework::Bundles::IAssetProvider {
public:
    void Put(std::string path, std::shared_ptr<Framework::Bundles::Asset> asset, std::string_view typeName) {
        // A second put at the same path replaces both the asset and its type name.
        m_assets[std::move(path)] = Entry{std::move(asset), std::string(typeName)};
    }
    template <typename T>
    void Put(std::string path, std::shared_ptr<T> asset) {
        // The name comes from T, not from the object's dynamic type, so a lookup must ask for T.
        Put(std::move(path), std::move(asset), T::Type().name);
    }
    void Remove(const std::string& path) { m_assets.erase(path); }

    std::shared_ptr<Framework::Bundles::Asset> GetAssetOrNull(std::string_view path,
                                                              const Framework::Bundles::AssetType& type) override {
        const auto it = m_assets.find(std::string(path));
        // A path stored under another type answers null, just like an absent path.
        if (it == m_assets.end() || it->second.typeName != type.name) return nullptr;
        return it->second.asset;
    }

private:
    struct Entry {
        std::shared_ptr<Framework::Bundles::Asset> asset;
        std::string typeName;
    };
    std::map<std::string, Entry, std::less<>> m_assets;
};


}  // namespace Varko::Testing
