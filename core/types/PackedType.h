#pragma once
// An item type with an optional numbered variant, packed into one signed 32-bit integer.

#include <cstdint>
#include <optional>

#include "core/types/PackedTypeSubIndex.h"
#include "engine/json/JsonFwd.h"
#include "server/protocol/Enums.h"

namespace Varko::Core {

/// The packed type of the server: a type t without a variant packs as t (zero or positive); with
/// a variant s (0 to 15) as -(t * 16 + s). Unpacking a negative value v gives the type (-v) >> 4
/// and the variant (-v) & 15.
///
/// Stored in data assets as `itemType` and `typeSubIndex`; `TypeSubIndex` and `Value` are derived
/// from them whenever they are set through the constructor or loaded (`OnAfterDeserialize`).
/// Ordered for sorted tables by `CompareTo`: alphabetically by type name, then by variant.
class PackedType final {
public:
    using ItemTypeValue = BrisenKovald::Enums::ItemType;

    /// Type `none` without a variant.
    PackedType() = default;
    /// `subIndex` must lie in 0 to 15 when given.
    explicit PackedType(ItemTypeValue itemType, std::optional<std::int32_t> subIndex = std::nullopt);

    /// The packed value of the type and optional variant (0 to 15).
    [[nodiscard]] static std::int32_t Pack(ItemTypeValue type, std::optional<std::int32_t> subIndex = std::nullopt);
    [[nodiscard]] static PackedType Unpack(std::int32_t packed);
    [[nodiscard]] static ItemTypeValue UnpackItemType(std::int32_t packed);
    /// (-packed) & 15 for a negative value; nothing otherwise.
    [[nodiscard]] static std::optional<std::int32_t> UnpackTypeSubIndex(std::int32_t packed);

    [[nodiscard]] ItemTypeValue ItemType() const { return itemType; }
    [[nodiscard]] std::optional<std::int32_t> TypeSubIndex() const { return m_typeSubIndex; }
    [[nodiscard]] std::int32_t Value() const { return m_value; }

    /// Recomputes `TypeSubIndex` and `Value` from the stored fields after they were loaded.
    void OnAfterDeserialize();

    /// 1 for a missing other. Same type: 0 when neither has a variant, -1 when only this one has
    /// none, 1 when only the other has none, else the variants' order. Different types: the order
    /// of the types' names (letters compared regardless of case first, then lower before upper
    /// case), not of their numbers.
    [[nodiscard]] int CompareTo(const PackedType* otherOrNull) const;
    [[nodiscard]] int CompareTo(const PackedType& other) const { return CompareTo(&other); }

    friend bool operator<(const PackedType& a, const PackedType& b) { return a.CompareTo(b) < 0; }

    /// Stored fields (data assets).
    ItemTypeValue itemType = ItemTypeValue::none;
    PackedTypeSubIndex typeSubIndex = PackedTypeSubIndex::None;

private:
    std::optional<std::int32_t> m_typeSubIndex;
    std::int32_t m_value = 0;
};

/// Data-asset form: {"itemType": number, "typeSubIndex": number}; absent or unfitting values keep
/// their defaults.
void ReadJson(const Engine::Json::Value& object, PackedType& packedType);
void WriteJson(Engine::Json::Value& object, const PackedType& packedType);

}  // namespace Varko::Core
