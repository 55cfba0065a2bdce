#pragma once
// An amount of one item type, as rewards, prices and contents travel in packed 32-bit values.

#include <cstdint>
#include <optional>
#include <string>

#include "server/protocol/Enums.h"

namespace com::brisenkovald::game::protocol::MsgConfig {
class ProtoItemUnit;
}

namespace BrisenKovald::Server {

/// An amount of one item type, with an optional sub-index (a variant of the type, 0 to 15).
///
/// The count `Num` is always the real count: amounts the server gives in nominal units (coins in
/// thousands) are scaled when the unit is made. Two factories make that choice explicit:
/// `FromNominal` scales by the type's nominal, `FromCount` takes the count as it is. Every other
/// way in (`FromPackedType`, `Unpack`, `fromProto`) reads server data and scales.
///
/// Packed type: the type number without a sub-index, −(type × 16 + sub-index) with one.
///
/// Packed 32-bit value (any value not below −2^30):
///   bits 0–14  mantissa m (0–32767)
///   bits 15–17 decimal exponent e (0–7)
///   bits 18–31 packed type, signed 14 bits (the value shifted right by 18, sign kept)
/// count = m × 10^e, then × the nominal. The format cannot carry more than 2147483647 before
/// scaling; a larger m × 10^e is clamped to 2147483647.
class ItemUnit final {
public:
    /// Packed type 0, count 0.
    static const ItemUnit EMPTY;

    /// A unit of `packedType` whose amount is in nominal units (scaled here).
    [[nodiscard]] static ItemUnit FromPackedType(std::int32_t packedType, std::int64_t nominalAmount);
    /// A unit whose amount is in nominal units (coins in thousands); the count is scaled.
    [[nodiscard]] static ItemUnit FromNominal(Enums::ItemType type, std::optional<std::int32_t> typeSubIndex,
                                              std::int64_t nominalAmount);
    /// A unit holding exactly `count`; nothing is scaled.
    [[nodiscard]] static ItemUnit FromCount(Enums::ItemType type, std::optional<std::int32_t> typeSubIndex,
                                            std::int64_t count);
    /// Decodes a packed item value.
    [[nodiscard]] static ItemUnit Unpack(std::int32_t bits);
    /// The unit of a configuration record (count scaled); a missing record gives `EMPTY`.
    [[nodiscard]] static ItemUnit fromProto(const com::brisenkovald::game::protocol::MsgConfig::ProtoItemUnit* proto);

    /// 1000 for `coins`, 1 for every other type.
    [[nodiscard]] static std::int64_t Nominal(Enums::ItemType type);
    [[nodiscard]] static std::int32_t PackItemType(Enums::ItemType type, std::optional<std::int32_t> typeSubIndex);

    [[nodiscard]] Enums::ItemType ItemType() const { return m_itemType; }
    [[nodiscard]] std::int32_t PackedType() const { return m_packedType; }
    [[nodiscard]] std::optional<std::int32_t> TypeSubIndex() const { return m_typeSubIndex; }
    /// The real count (already multiplied by the nominal).
    [[nodiscard]] std::int64_t Num() const { return m_num; }
    /// True when the packed type or the count is 0.
    [[nodiscard]] bool IsEmpty() const { return m_packedType == 0 || m_num == 0; }

    /// The count plus a raw `amount`; type and sub-index stay.
    [[nodiscard]] ItemUnit Add(std::int64_t amount) const;
    /// The count minus a raw `amount`, never below 0; type and sub-index stay.
    [[nodiscard]] ItemUnit Sub(std::int64_t amount) const;
    /// The count times `factor`, rounded half up; types with a nominal round in whole nominals.
    [[nodiscard]] ItemUnit WithFactor(double factor) const;

    /// "Empty", "(coins, 1000)" or, with a sub-index, "(jackpotB1/3, 1)".
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const ItemUnit&, const ItemUnit&) = default;

private:
    constexpr ItemUnit(Enums::ItemType type, std::int32_t packedType, std::optional<std::int32_t> typeSubIndex,
                       std::int64_t num)
        : m_itemType(type), m_packedType(packedType), m_typeSubIndex(typeSubIndex), m_num(num) {}

    Enums::ItemType m_itemType;
    std::int32_t m_packedType;
    std::optional<std::int32_t> m_typeSubIndex;
    std::int64_t m_num;
};

inline constexpr ItemUnit ItemUnit::EMPTY{Enums::ItemType::none, 0, std::nullopt, 0};

}  // namespace BrisenKovald::Server
