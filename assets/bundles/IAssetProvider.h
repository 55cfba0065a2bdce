#pragma once
// Lookup of assets by project path; `BundleManager` is the one implementation of the game.

#include <memory>
#include <string_view>

#include "assets/bundles/Asset.h"
#include "assets/bundles/AssetNotFoundException.h"

namespace Varko::Framework::Bundles {

class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// The asset of that path and type from the loaded bundles, or none.
    [[nodiscard]] virtual std::shared_ptr<Asset> GetAssetOrNull(std::string_view path, const AssetType& type) = 0;

    /// `GetAssetOrNull`, or throws `AssetNotFoundException` with the path.
    [[nodiscard]] std::shared_ptr<Asset> GetAsset(std::string_view path, const AssetType& type) {
        auto asset = GetAssetOrNull(path, type);
        if (!asset) throw AssetNotFoundException(std::string(path));
        return asset;
    }

    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetAssetOrNull(std::string_view path) {
        return std::dynamic_pointer_cast<T>(GetAssetOrNull(path, T::Type()));
    }

    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetAsset(std::string_view path) {
        auto asset = GetAssetOrNull<T>(path);
        if (!asset) throw AssetNotFoundException(std::string(path));
        return asset;
    }
};

}  // namespace Varko::Framework::Bundles
