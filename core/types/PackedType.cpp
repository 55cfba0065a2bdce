/*
 * Converts between an item type with an optional variant and a single signed integer, in which the
 * sign tells whether a variant is present. The two stored fields are the source; the optional
 * variant and the packed value are derived from them and must be recomputed after the fields are
 * written directly, as loading does. Sorting goes by type name and then variant, so it does not
 * follow the packed numbers.
 */
#include "core/types/PackedType.h"

#include <cctype>
#include <string>

#include "engine/json/Json.h"

namespace Varko::Core {
namespace {

int Sign(std::int64_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

/// Alphabetical order of two names: letters compared regardless of case first; only names that
/// differ in case alone are ordered lower case first.
int CompareNames(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // All shared letters match, so the shorter name comes first, whatever the case of its letters.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        // Only case can differ here, and the first difference decides: "aB" comes before "Ab".
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    }
    return 0;
}

}  // namespace

// A given variant without an enumerator, such as 12, is still kept as its number in the stored
// field.
PackedType::PackedType(ItemTypeValue itemType, std::optional<std::int32_t> subIndex)
    : itemType(itemType),
      typeSubIndex(subIndex ? static_cast<PackedTypeSubIndex>(*subIndex) : PackedTypeSubIndex::None),
      m_typeSubIndex(subIndex),
      m_value(Pack(itemType, subIndex)) {}

// Type 5 with variant 3 gives -(5 * 16 + 3) = -83; without a variant it stays 5. The variant has
// only the low four bits: 16 would carry into the type, making type 5 with 16 equal to type 6 with
// 0, both -96.
std::int32_t PackedType::Pack(ItemTypeValue type, std::optional<std::int32_t> subIndex) {
    const auto t = static_cast<std::int32_t>(type);
    if (!subIndex) return t;
    // In 64 bits, so that a type read from a damaged asset cannot overflow; the result wraps.
    return static_cast<std::int32_t>(-(static_cast<std::int64_t>(t) * 16 + *subIndex));
}

// Reverses the packing: -83 becomes 83, where 83 >> 4 is type 5 and 83 & 15 is variant 3.
PackedType PackedType::Unpack(std::int32_t packed) {
    return PackedType(UnpackItemType(packed), UnpackTypeSubIndex(packed));
}

PackedType::ItemTypeValue PackedType::UnpackItemType(std::int32_t packed) {
    if (packed >= 0) return static_cast<ItemTypeValue>(packed);
    // In 64 bits: the negation of the smallest 32-bit value does not fit in 32.
    return static_cast<ItemTypeValue>(static_cast<std::int32_t>((-static_cast<std::int64_t>(packed)) >> 4));
}

std::optional<std::int32_t> PackedType::UnpackTypeSubIndex(std::int32_t packed) {
    if (packed >= 0) return std::nullopt;
    return static_cast<std::int32_t>((-static_cast<std::int64_t>(packed)) & 15);
}

// The variant must be derived before the value, which is packed from it. A stored -1 becomes an
// empty optional, so it never enters the arithmetic.
void PackedType::OnAfterDeserialize() {
    m_typeSubIndex = typeSubIndex == PackedTypeSubIndex::None
                         ? std::nullopt
                         : std::optional<std::int32_t>(static_cast<std::int32_t>(typeSubIndex));
    m_value = Pack(itemType, m_typeSubIndex);
}

int PackedType::CompareTo(const PackedType* otherOrNull) const {
    if (otherOrNull == nullptr) return 1;
    const PackedType& other = *otherOrNull;
    if (itemType == other.itemType) {
        if (!m_typeSubIndex && !other.m_typeSubIndex) return 0;
        if (!m_typeSubIndex) return -1;
        if (!other.m_typeSubIndex) return 1;
        // Subtracting in 64 bits keeps the sign right even for loaded variants far outside the
        // packed range.
        return Sign(static_cast<std::int64_t>(*m_typeSubIndex) - *other.m_typeSubIndex);
    }
    return CompareNames(BrisenKovald::Enums::ToString(itemType), BrisenKovald::Enums::ToString(other.itemType));
}

void ReadJson(const Engine::Json::Value& object, PackedType& packedType) {
    // Starting from the current fields lets a value that is not read stay as it was.
    std::int32_t itemType = static_cast<std::int32_t>(packedType.itemType);
    std::int32_t subIndex = static_cast<std::int32_t>(packedType.typeSubIndex);
    Engine::Json::Read(object, "itemType", itemType);
    Engine::Json::Read(object, "typeSubIndex", subIndex);
    packedType.itemType = static_cast<PackedType::ItemTypeValue>(itemType);
    packedType.typeSubIndex = static_cast<PackedTypeSubIndex>(subIndex);
    // The fields were assigned directly, so the derived variant and value are still the old ones
    // until this call.
    packedType.OnAfterDeserialize();
}

// The derived members are left out because loading rebuilds them; a missing variant is written as
// -1.
void WriteJson(Engine::Json::Value& object, const PackedType& packedType) {
    Engine::Json::Write(object, "itemType", static_cast<std::int32_t>(packedType.itemType));
    Engine::Json::Write(object, "typeSubIndex", static_cast<std::int32_t>(packedType.typeSubIndex));
}

}  // namespace Varko::Core
