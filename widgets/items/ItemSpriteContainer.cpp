/*
 * Builds the table of bonus sprites from JSON, tolerating incomplete data: only a root that is not
 * an object throws. Missing or non-array items give a table without rows.
 */
#include "widgets/items/ItemSpriteContainer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Sprite.h"

namespace Varko::Framework::Inventory {

const Bundles::AssetType& BonusSpriteContainer::Type() {
    static const Bundles::AssetType type{"BonusSpriteContainer", &Bundles::LoadJsonAsset<BonusSpriteContainer>};
    return type;
}

std::shared_ptr<BonusSpriteContainer> BonusSpriteContainer::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("BonusSpriteContainer is not an object");
    auto table = std::make_shared<BonusSpriteContainer>();
    if (const auto items = json.find("items"); items != json.end() && items->is_array()) {
        for (const auto& row : *items) {
            const auto type = row.is_object() ? row.find("bonusType") : row.end();
            // A row that is not an object or has no integer type becomes a null entry instead of
            // being skipped, so later rows keep their positions.
            if (!row.is_object() || type == row.end() || !type->is_number_integer()) {
                table->items.push_back(nullptr);
                continue;
            }
            auto data = std::make_shared<BonusSprite>();
            data->bonusType = static_cast<BrisenKovald::Enums::BonusType>(type->get<std::int32_t>());
            // Without a sprite, or with one that cannot be resolved, the row stays with a null
            // sprite, and BonusView then shows its default.
            if (const auto sprite = row.find("sprite"); sprite != row.end()) {
                if (const auto stored = Bundles::SpriteOrNull(*sprite, context)) data->sprite = stored->ViewSprite();
            }
            table->items.push_back(std::move(data));
        }
    }
    table->OnAfterDeserialize();
    return table;
}

}  // namespace Varko::Framework::Inventory
