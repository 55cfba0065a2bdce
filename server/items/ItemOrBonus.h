#pragma once
// One reward: an amount of an item type or a timed bonus.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/items/BonusDesc.h"
#include "server/items/ItemUnit.h"

namespace com::brisenkovald::game::protocol::MsgConfig {
class ProtoItemOrBonusUnit;
}

namespace BrisenKovald::Server {

/// Exactly one of an item unit and a bonus, or (after a construction error) neither.
///
/// A packed 32-bit reward below −2^30 is a bonus (`BonusDesc`), any other value an item unit
/// (`ItemUnit`).
class ItemOrBonus final {
public:
    /// The empty unit and no bonus.
    static const ItemOrBonus EMPTY;
    /// A shared empty list.
    [[nodiscard]] static const std::vector<ItemOrBonus>& EMPTY_LIST();

    /// With a bonus, holds the bonus (also when an item is given: that is logged as an error);
    /// otherwise the item. Neither given is logged as an error and holds neither.
    ItemOrBonus(std::optional<ItemUnit> item, std::optional<BonusDesc> bonus);

    [[nodiscard]] static ItemOrBonus Unpack(std::int32_t bits);
    /// Its `item` when present, else its bonus tag; a tag that does not parse holds neither.
    [[nodiscard]] static ItemOrBonus fromProto(
        const com::brisenkovald::game::protocol::MsgConfig::ProtoItemOrBonusUnit* proto);

    [[nodiscard]] const std::optional<ItemUnit>& Item() const { return m_item; }
    [[nodiscard]] const std::optional<BonusDesc>& Bonus() const { return m_bonus; }

    [[nodiscard]] bool IsBonus() const { return m_bonus.has_value(); }
    /// A unit with a non-zero packed type and count.
    [[nodiscard]] bool IsItem() const { return m_item && !m_item->IsEmpty(); }
    /// No bonus, and no unit or an empty one.
    [[nodiscard]] bool IsEmpty() const { return !m_bonus && (!m_item || m_item->IsEmpty()); }

    [[nodiscard]] Enums::ItemType ItemType() const { return m_item ? m_item->ItemType() : Enums::ItemType::none; }
    [[nodiscard]] std::int32_t ItemPackedType() const { return m_item ? m_item->PackedType() : 0; }
    [[nodiscard]] std::int64_t ItemCount() const { return m_item ? m_item->Num() : 0; }
    [[nodiscard]] Enums::BonusType BonusType() const {
        return m_bonus ? m_bonus->Type() : static_cast<Enums::BonusType>(0);
    }

    /// Same kind of reward: bonuses of one type, non-empty units of one packed type, or both
    /// empty. Counts, durations and factors are not compared. A missing side gives false.
    [[nodiscard]] static bool Same(const ItemOrBonus* a, const ItemOrBonus* b);
    [[nodiscard]] bool Same(const ItemOrBonus* other) const { return Same(this, other); }
    [[nodiscard]] bool Same(const ItemOrBonus& other) const { return Same(this, &other); }

    /// "Bonus(Premium@1080h)", "Item(coins, 1000)" or "EMPTY".
    [[nodiscard]] std::string ToString() const;

private:
    struct EmptyTag {};
    constexpr explicit ItemOrBonus(EmptyTag) : m_item(ItemUnit::EMPTY) {}

    std::optional<ItemUnit> m_item;
    std::optional<BonusDesc> m_bonus;
};

}  // namespace BrisenKovald::Server
