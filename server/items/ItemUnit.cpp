/*
 * Turns packed values, configuration records and typed amounts into item units, and does the
 * arithmetic on their counts. A packed value goes through `Unpack`, which splits the bits and
 * hands type and amount to `FromPackedType`; there `ReadPackedType` separates the sub-index and
 * `Nominal` scales the amount. The arithmetic methods leave their unit unchanged and return a new
 * one through `FromCount`, because the stored count is already scaled.
 */
#include "server/items/ItemUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Format.h"
#include "game/config.pb.h"
#include "server/protocol/ServerNumbers.h"

namespace BrisenKovald::Server {
namespace {

using Protocol::SaturatingAdd;
using Protocol::SaturatingMultiply;
using Protocol::SaturatingWhole;

// Indexed by the three-bit exponent of a packed value, so it needs exactly the entries 0 to 7.
constexpr std::int64_t kPowersOfTen[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

struct TypeAndSubIndex {
    Enums::ItemType type;
    std::optional<std::int32_t> subIndex;
};

// Reverses `PackItemType`: −323 folds to 323, which gives type 20 (323 / 16) and sub-index 3 (323
// % 16). A value of 0 or more is the type number itself and has no sub-index.
TypeAndSubIndex ReadPackedType(std::int32_t packedType) {
    if (packedType >= 0) return {static_cast<Enums::ItemType>(packedType), std::nullopt};
    // Negate in 64 bits: the smallest int32 has no positive counterpart.
    const std::int64_t folded = -static_cast<std::int64_t>(packedType);
    return {static_cast<Enums::ItemType>(folded / 16), static_cast<std::int32_t>(folded % 16)};
}

}  // namespace

ItemUnit ItemUnit::FromPackedType(std::int32_t packedType, std::int64_t nominalAmount) {
    const TypeAndSubIndex read = ReadPackedType(packedType);
    return ItemUnit(read.type, packedType, read.subIndex, SaturatingMultiply(nominalAmount, Nominal(read.type)));
}

ItemUnit ItemUnit::FromNominal(Enums::ItemType type, std::optional<std::int32_t> typeSubIndex,
                               std::int64_t nominalAmount) {
    return ItemUnit(type, PackItemType(type, typeSubIndex), typeSubIndex, SaturatingMultiply(nominalAmount, Nominal(type)));
}

ItemUnit ItemUnit::FromCount(Enums::ItemType type, std::optional<std::int32_t> typeSubIndex, std::int64_t count) {
    return ItemUnit(type, PackItemType(type, typeSubIndex), typeSubIndex, count);
}

ItemUnit ItemUnit::Unpack(std::int32_t bits) {
    // For 1409036 the mantissa is 12, the exponent 3 and the packed type 5, so the amount is
    // 12000. The product is formed in 64 bits, since 32767 × 10^7 does not fit in 32; the clamp
    // comes before the nominal is applied.
    const std::int64_t mantissa = bits & 0x7FFF;
    const std::int64_t exponent = (bits >> 15) & 7;
    const std::int64_t count = std::min<std::int64_t>(mantissa * kPowersOfTen[exponent],
                                                      std::numeric_limits<std::int32_t>::max());
    return FromPackedType(bits >> 18, count);  // arithmetic shift keeps the packed type's sign
}

ItemUnit ItemUnit::fromProto(const com::brisenkovald::game::protocol::MsgConfig::ProtoItemUnit* proto) {
    if (proto == nullptr) return EMPTY;
    return FromPackedType(proto->packed_type(), proto->num());
}

std::int64_t ItemUnit::Nominal(Enums::ItemType type) { return type == Enums::ItemType::coins ? 1000 : 1; }

std::int32_t ItemUnit::PackItemType(Enums::ItemType type, std::optional<std::int32_t> typeSubIndex) {
    const auto number = static_cast<std::int32_t>(type);
    if (!typeSubIndex) return number;
    // Sub-index 0 still differs from no sub-index: type 20 packs to −320 instead of 20. A
    // sub-index above 15 would spill into the type when read back.
    return -(number * 16 + *typeSubIndex);
}

// `FromNominal` here would multiply a coin count by 1000 a second time.
ItemUnit ItemUnit::Add(std::int64_t amount) const { return FromCount(m_itemType, m_typeSubIndex, SaturatingAdd(m_num, amount)); }

ItemUnit ItemUnit::Sub(std::int64_t amount) const {
    std::int64_t left = 0;
    // A negative amount adds: up to the bound.
    if (__builtin_sub_overflow(m_num, amount, &left)) left = amount < 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    return FromCount(m_itemType, m_typeSubIndex, std::max<std::int64_t>(0, left));
}

ItemUnit ItemUnit::WithFactor(double factor) const {
    // The integer division drops a partial nominal before the factor applies: 2500 coins enter as
    // 2, and a factor of 3 gives 6000.
    const std::int64_t nominal = Nominal(m_itemType);
    // The factor is server data (a shop group's percent, a roulette's rolls): a product beyond
    // 64 bits stays at the bound rather than wrapping.
    const std::int64_t scaled = SaturatingWhole<std::int64_t>(static_cast<double>(m_num / nominal) * factor + 0.5);
    return FromCount(m_itemType, m_typeSubIndex, SaturatingMultiply(nominal, scaled));
}

std::string ItemUnit::ToString() const {
    if (IsEmpty()) return "Empty";
    if (m_typeSubIndex) return Engine::Format("({0}/{1}, {2})", Enums::ToString(m_itemType), *m_typeSubIndex, m_num);
    return Engine::Format("({0}, {1})", Enums::ToString(m_itemType), m_num);
}

}  // namespace BrisenKovald::Server
