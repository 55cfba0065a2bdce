#pragma once
// A mini-tournament style's replacement sprites for the slot machine's reel symbols.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "server/protocol/Enums.h"

namespace Varko::Framework::Bundles {
class Sprite;
}

namespace Varko::MiniTournament {

/// A reel symbol and its sprite.
struct SlotSpriteOverride {
    BrisenKovald::Enums::BanditSlot type = BrisenKovald::Enums::BanditSlot::Coin;
    std::shared_ptr<Framework::Bundles::Sprite> sprite;
};

/// Data of a style bundle at "Config/BanditOverrides.asset":
/// {"slotSpritesOverride": [{"type": 3, "sprite": {"$ref": "<sprite path>"}}, …]}.
class BanditSlotsOverrides final : public Framework::Bundles::Asset {
public:
    std::vector<SlotSpriteOverride> slotSpritesOverride;
    [[nodiscard]] const std::vector<SlotSpriteOverride>& Sprites() const { return slotSpritesOverride; }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// An entry without a numeric type is skipped; a sprite that does not resolve stays null.
    [[nodiscard]] static std::shared_ptr<BanditSlotsOverrides> FromJson(const nlohmann::json& json,
                                                                        Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::MiniTournament
