/*
 * Turns a style's JSON config into the list of slot sprites laid over the reels. Only a root that
 * is not an object throws; smaller defects in the data shrink or thin out the list, so a partly
 * usable config still yields an asset.
 */
#include "challenges/minitournament/BanditSlotsOverrides.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/bundles/Sprite.h"

namespace Varko::MiniTournament {

namespace Bundles = Framework::Bundles;

const Bundles::AssetType& BanditSlotsOverrides::Type() {
    static const Bundles::AssetType type{"BanditSlotsOverrides", &Bundles::LoadJsonAsset<BanditSlotsOverrides>};
    return type;
}

std::shared_ptr<BanditSlotsOverrides> BanditSlotsOverrides::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("BanditSlotsOverrides is not an object");
    auto asset = std::make_shared<BanditSlotsOverrides>();
    const auto list = json.find("slotSpritesOverride");
    // A missing or non-array list gives an asset with no overrides, not null, so callers can tell
    // it from an asset that could not be had.
    if (list == json.end() || !list->is_array()) return asset;
    for (const auto& entry : *list) {
        // The number must be stored as an integer: 3 passes, while 3.0 is a float to the JSON
        // library and is skipped.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_number_integer()) continue;
        Features::BanditSlotSprite slot;
        slot.type = static_cast<BrisenKovald::Enums::BanditSlot>(entry["type"].get<int>());
        if (const auto ref = entry.find("sprite"); ref != entry.end()) {
            if (const auto sprite = Bundles::SpriteOrNull(*ref, context)) slot.sprite = sprite->ViewSprite();
        }
        asset->slotSpritesOverride.push_back(std::move(slot));
    }
    return asset;
}

}  // namespace Varko::MiniTournament
