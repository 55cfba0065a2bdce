#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/Asset.h"

namespace Varko::Framework::Localization {

/// One row of the item-name table: an `ItemType` member name and the text id of its name.
struct ItemNameDesc {
    std::string itemType;
    std::string name;
};

/// The item-name table ("Assets/Configs/ItemNames.asset", "$type": "ItemNames").
class ItemNames : public Bundles::Asset {
public:
    static constexpr const char* PATH = "Assets/Configs/ItemNames.asset";

    std::vector<ItemNameDesc> list;

    [[nodiscard]] static const Bundles::AssetType& Type();
    [[nodiscard]] static std::shared_ptr<ItemNames> FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Framework::Localization
