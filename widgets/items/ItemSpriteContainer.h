#pragma once
// Keyed tables of the look of item and bonus types: sprites and colours by packed type, sprites
// by bonus type.

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "assets/collections/Dictionary.h"
#include "core/types/PackedType.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "server/protocol/Enums.h"

namespace Varko::Framework::Inventory {

/// Base of rows keyed by a packed type: the id is the packed value (0 for none); setting the id
/// writes the packed type back from it.
class PackedTypeRow : public IOwnerId<std::int32_t> {
public:
    [[nodiscard]] const std::int32_t& Id() const override { return id; }
    void SetId(std::int32_t value) override {
        id = value;
        packedType = Core::PackedType::Unpack(value);
    }
    [[nodiscard]] int CompareTo(const PackedTypeRow& other) const { return packedType.CompareTo(other.packedType); }

    Core::PackedType packedType;

private:
    std::int32_t id = 0;
};

class PackedTypeSprite : public PackedTypeRow {
public:
    Engine::SpritePtr sprite;
};

class PackedTypeColor : public PackedTypeRow {
public:
    Engine::Color color{1, 1, 1, 1};
};

class ItemSpriteContainer : public Collections::Dictionary<std::int32_t, PackedTypeSprite> {
public:
    /// The row's sprite for exactly this packed type, or none.
    [[nodiscard]] Engine::SpritePtr GetSpriteOrNull(std::int32_t packedType) {
        PackedTypeSprite* row = FindItem(packedType);
        return row != nullptr ? row->sprite : nullptr;
    }
};

class ItemColorContainer : public Collections::Dictionary<std::int32_t, PackedTypeColor> {};

/// A row keyed by its bonus type.
class BonusSprite : public IOwnerId<BrisenKovald::Enums::BonusType> {
public:
    [[nodiscard]] const BrisenKovald::Enums::BonusType& Id() const override { return bonusType; }
    void SetId(BrisenKovald::Enums::BonusType value) override { bonusType = value; }
    [[nodiscard]] int CompareTo(const BonusSprite& other) const {
        return static_cast<int>(bonusType) - static_cast<int>(other.bonusType);
    }

    BrisenKovald::Enums::BonusType bonusType{};
    Engine::SpritePtr sprite;
};

/// {"$type": "BonusSpriteContainer", "items": [{"bonusType": <number>, "sprite": {"$ref": "<sprite path>"}}]};
/// a row without a sprite keeps none.
class BonusSpriteContainer : public Collections::Dictionary<BrisenKovald::Enums::BonusType, BonusSprite> {
public:
    [[nodiscard]] static const Bundles::AssetType& Type();
    [[nodiscard]] static std::shared_ptr<BonusSpriteContainer> FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context);

    [[nodiscard]] Engine::SpritePtr GetSpriteOrNull(BrisenKovald::Enums::BonusType bonusType) {
        BonusSprite* row = FindItem(bonusType);
        return row != nullptr ? row->sprite : nullptr;
    }
};

}  // namespace Varko::Framework::Inventory
