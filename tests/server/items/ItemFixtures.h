/*
 * Builds the protobuf records that the item tests feed to Item, ItemDescriptor and the caches. A
 * test starts from MakeDescriptor or MakeRecord and adds fields to the result; choosers are put
 * together by MakeChooser from pairs of a predicate and its values. The helpers do no validation,
 * so odd or contradictory records can be built on purpose.
 */
#pragma once
// Builders of item records and descriptors for the item model's tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server::Fixtures {

namespace Desc = com::brisenkovald::core::protocol::MsgItemsDesc;
namespace Items = com::brisenkovald::core::protocol::MsgItems;

// The registers stay 0 for operations built without bounds.
struct Predicate {
    Enums::ChooserOp op;
    std::int32_t reg1 = 0;
    std::int32_t reg2 = 0;
};

inline Predicate Absolute() { return {Enums::ChooserOp::Absolute}; }
// The lower bound is included and the upper one is not: 10 and 20 accept 10 to 19.
inline Predicate FromUntil(std::int32_t from, std::int32_t until) { return {Enums::ChooserOp::FromUntil, from, until}; }
inline Predicate ByTarget() { return {Enums::ChooserOp::ByTarget}; }

/// One chooser record of any kind: `Record` is ChooserInt, ChooserBool, ChooserString or ChooserResource.
template <typename Record, typename Value>
Record MakeChooser(std::int32_t state, std::initializer_list<std::pair<Predicate, std::vector<Value>>> entries) {
    Record record;
    record.set_state(state);
    // Predicates and entries are parallel lists: the index of the matching predicate selects the
    // entry. Adding one of each per pair keeps them aligned, even when the values are empty.
    for (const auto& [predicate, values] : entries) {
        auto* op = record.add_predicates();
        op->set_operation(static_cast<std::int32_t>(predicate.op));
        op->set_reg1(predicate.reg1);
        op->set_reg2(predicate.reg2);
        auto* entry = record.add_entries();
        for (const auto& value : values) entry->add_value(value);
    }
    return record;
}

/// A descriptor record of one type and class.
inline Desc::ClientItemDescriptor MakeDescriptor(std::int32_t type, Enums::ItemClass itemClass) {
    Desc::ClientItemDescriptor desc;
    desc.set_type(type);
    desc.set_item_class(static_cast<std::int32_t>(itemClass));
    return desc;
}

// The returned reference points into desc, so it must not outlive it. Callers add one or more
// chooser records through it.
inline Desc::ClientItemDescriptorChooserField& AddChooserField(Desc::ClientItemDescriptor& desc, const std::string& id) {
    auto* field = desc.add_choosers();
    field->set_id(id);
    return *field;
}

// One custom field carries both a number and a text under the same id.
inline void AddCustomField(Desc::ClientItemDescriptor& desc, const std::string& id, std::int32_t num,
                           const std::string& str) {
    auto* field = desc.add_customs();
    field->set_id(id);
    field->set_num(num);
    field->set_str(str);
}

inline Items::Item MakeRecord(std::int32_t id, std::int32_t type, std::int32_t state = 0) {
    Items::Item record;
    record.set_id(id);
    record.set_type(type);
    record.set_state(state);
    return record;
}

}  // namespace BrisenKovald::Server::Fixtures
