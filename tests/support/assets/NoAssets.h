#pragma once
// An asset provider whose bundles hold nothing.

#include <memory>
#include <string_view>

#include "assets/bundles/IAssetProvider.h"

namespace VarkoTest {

/// No bundle holds anything.
class NoAssets final : public Varko::Framework::Bundles::IAssetProvider {
public:
    std::shared_ptr<Varko::Framework::Bundles::Asset> GetAssetOrNull(std::string_view,
                                                                     const Varko::Framework::Bundles::AssetType&) override {
        return nullptr;
    }
};

}  // namespace VarkoTest
