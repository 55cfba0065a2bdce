#include "server/items/ItemOrBonus.h"

#include <utility>

#include "engine/Log.h"
#include "game/config.pb.h"

namespace BrisenKovald::Server {
namespace {
constexpr std::int32_t kBonusLimit = -(1 << 30);  // values below it are bonuses
}

// Defined here, not as an inline constexpr in the header: the optional bonus member keeps the
// class from being a literal type, which clang holds to. Nothing reads it before main.
const ItemOrBonus ItemOrBonus::EMPTY{EmptyTag{}};

const std::vector<ItemOrBonus>& ItemOrBonus::EMPTY_LIST() {
    static const std::vector<ItemOrBonus> empty;
    return empty;
}

ItemOrBonus::ItemOrBonus(std::optional<ItemUnit> item, std::optional<BonusDesc> bonus) {
    if (bonus) {
        if (item) Engine::Log::Error("[ItemOrBonus] bonus and item is not null");
        m_bonus = std::move(bonus);
    } else if (item) {
        m_item = std::move(item);
    } else {
        Engine::Log::Error("[ItemOrBonus] bonus and item is null");
    }
}

ItemOrBonus ItemOrBonus::Unpack(std::int32_t bits) {
    if (bits < kBonusLimit) return ItemOrBonus(std::nullopt, BonusDesc::Unpack(bits));
    return ItemOrBonus(ItemUnit::Unpack(bits), std::nullopt);
}

ItemOrBonus ItemOrBonus::fromProto(const com::brisenkovald::game::protocol::MsgConfig::ProtoItemOrBonusUnit* proto) {
    if (proto != nullptr && proto->has_item()) return ItemOrBonus(ItemUnit::fromProto(&proto->item()), std::nullopt);
    std::optional<BonusDesc> bonus;
    if (proto != nullptr) (void)BonusDesc::TryParseFromTag(proto->bonus(), bonus);
    return ItemOrBonus(std::nullopt, std::move(bonus));
}

bool ItemOrBonus::Same(const ItemOrBonus* a, const ItemOrBonus* b) {
    if (a == nullptr || b == nullptr) return false;
    if (a->IsBonus() && b->IsBonus()) return a->m_bonus->Type() == b->m_bonus->Type();
    if (a->IsItem() && b->IsItem()) return a->m_item->PackedType() == b->m_item->PackedType();
    return a->IsEmpty() && b->IsEmpty();
}

std::string ItemOrBonus::ToString() const {
    if (m_bonus) return "Bonus(" + m_bonus->ToString() + ")";
    if (m_item) return "Item" + m_item->ToString();
    return "EMPTY";
}

}  // namespace BrisenKovald::Server
