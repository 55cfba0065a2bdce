#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/bundles/Asset.h"
#include "assets/bundles/BundleFile.h"

namespace Varko::Framework::Bundles {

/// One loaded bundle: its entries and the assets built from them so far.
///
/// Assets are built on first request and kept until `Unload`; one that does not build (bad JSON,
/// wrong shape) is logged and answered as none, never thrown.
class AssetBundle {
public:
    AssetBundle(std::string name, BundleFile file);

    /// Parses a bundle file; none (with the reason in `error`) when it is not a valid bundle.
    [[nodiscard]] static std::unique_ptr<AssetBundle> FromBytes(std::string name, std::string bytes, std::string& error);

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] bool Contains(std::string_view path) const { return m_file.FindOrNull(path) != nullptr; }
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;
    /// The asset of that path when its stored type is `type`, else none.
    [[nodiscard]] std::shared_ptr<Asset> LoadAsset(std::string_view path, const AssetType& type);
    /// Drops every asset built from the bundle; later loads answer none.
    void Unload();
    [[nodiscard]] bool IsUnloaded() const { return m_unloaded; }
    [[nodiscard]] std::size_t SizeBytes() const { return m_file.SizeBytes(); }

private:
    class LoadContext;

    std::string m_name;
    BundleFile m_file;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_loaded;
    std::set<std::string, std::less<>> m_loading;
    bool m_unloaded = false;
};

}  // namespace Varko::Framework::Bundles
