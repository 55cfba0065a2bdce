#pragma once
// Builders of the server's item descriptors and item records for tests over the scripted link.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "server/protocol/Enums.h"

namespace VarkoTest {

/// The descriptor of one item type: custom texts and numbers, resources and flags chosen by the
/// item's state (specific states first, state 0 for any other).
class TypeDescriptor {
public:
    using Record = com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor;

    TypeDescriptor(BrisenKovald::Enums::ItemType type, BrisenKovald::Enums::ItemClass clazz) {
        desc.set_type(static_cast<std::int32_t>(type));
        desc.set_item_class(static_cast<std::int32_t>(clazz));
    }
    template <typename Chooser>
    static auto* Absolute(Chooser& chooser) {
        auto* op = chooser.add_predicates();
        op->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
        return chooser.add_entries();
    }

    TypeDescriptor& Text(const std::string& id, const std::string& text) {
        auto* field = desc.add_customs();
        field->set_id(id);
        field->set_str(text);
        return *this;
    }
    TypeDescriptor& Number(const std::string& id, std::int32_t num) {
        auto* field = desc.add_customs();
        field->set_id(id);
        field->set_num(num);
        return *this;
    }
    TypeDescriptor& Resource(const std::string& id, const std::string& value) {
        auto& chooser = *Field(id).add_ch_resource();
        chooser.set_state(0);
        Absolute(chooser)->add_value(value);
        return *this;
    }
    /// The flag `id` holds `value` for items in `state` (0: in every state not named before).
    TypeDescriptor& Flag(const std::string& id, bool value, std::int32_t state = 0) {
        auto& chooser = *Field(id).add_ch_bool();
        chooser.set_state(state);
        Absolute(chooser)->add_value(value);
        return *this;
    }

    Record desc;

private:
    com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorChooserField& Field(const std::string& id) {
        for (auto& field : *desc.mutable_choosers()) {
            if (field.id() == id) return field;
        }
        auto* field = desc.add_choosers();
        field->set_id(id);
        return *field;
    }
};

/// A descriptor list of the given types.
inline std::shared_ptr<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList> Descriptors(
    std::initializer_list<TypeDescriptor> types) {
    auto list = std::make_shared<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList>();
    for (const auto& type : types) *list->add_descs() = type.desc;
    return list;
}

/// A record of the list's changed items.
inline com::brisenkovald::core::protocol::MsgItems::Item& Record(com::brisenkovald::core::protocol::MsgItems::ItemList& list,
                                                                 std::int32_t id, BrisenKovald::Enums::ItemType type) {
    auto& record = *list.add_changed();
    record.set_id(id);
    record.set_type(static_cast<std::int32_t>(type));
    return record;
}

inline void NamedInt(com::brisenkovald::core::protocol::MsgItems::Item& record, const std::string& id, std::int32_t value) {
    auto* entry = record.add_num();
    entry->set_id(id);
    entry->set_value(value);
}

inline void NamedLong(com::brisenkovald::core::protocol::MsgItems::Item& record, const std::string& id, std::int64_t value) {
    auto* entry = record.add_long_();
    entry->set_id(id);
    entry->set_value(value);
}

/// A running coin bonus (item type 200, `BanditCoinsFactor` ×1.5) with an hour left of an hour:
/// the HUD shows its booster while it runs.
inline com::brisenkovald::core::protocol::MsgItems::Item& RunningCoinBonus(com::brisenkovald::core::protocol::MsgItems::ItemList& list,
                                                                           std::int32_t id) {
    auto& bonus = Record(list, id, static_cast<BrisenKovald::Enums::ItemType>(200));
    bonus.set_num1(2);  // BanditCoinsFactor
    bonus.set_num2(1500);
    NamedLong(bonus, "timeTo", 3'600'000);
    NamedLong(bonus, "duration", 3'600'000);
    return bonus;
}

/// The tournament controller (item 32): `score` points at stage 2, last ranked 4th, in league 3.
inline com::brisenkovald::core::protocol::MsgItems::Item& TournamentInLeague3(com::brisenkovald::core::protocol::MsgItems::ItemList& list,
                                                                              std::int32_t score = 450) {
    auto& tournament = Record(list, 32, BrisenKovald::Enums::ItemType::tournamentController);
    tournament.set_num1(score);
    tournament.set_num2(2);
    NamedInt(tournament, "prevRank", 4);
    NamedInt(tournament, "league", 3);
    return tournament;
}

}  // namespace VarkoTest
