#pragma once
// A mini-tournament style's replacement sprites for the slot machine's reel symbols.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "core/features/BanditSlotSprite.h"

namespace Varko::MiniTournament {

/// Data of a style bundle at "Config/BanditOverrides.asset":
/// {"slotSpritesOverride": [{"type": 3, "sprite": {"$ref": "<sprite path>"}}, …]}.
class BanditSlotsOverrides final : public Framework::Bundles::Asset {
public:
    /// Each sprite as the reels show it.
    std::vector<Features::BanditSlotSprite> slotSpritesOverride;
    [[nodiscard]] const std::vector<Features::BanditSlotSprite>& Sprites() const { return slotSpritesOverride; }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// An entry without a numeric type is skipped; a sprite that does not resolve stays null.
    [[nodiscard]] static std::shared_ptr<BanditSlotsOverrides> FromJson(const nlohmann::json& json,
                                                                        Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::MiniTournament
