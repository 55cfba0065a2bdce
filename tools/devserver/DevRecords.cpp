/*
 * Fills protobuf descriptors and item records so that the feature code need not repeat the
 * field-by-field calls. Each builder appends to the message it is given, and the references
 * returned point into that message, which keeps ownership. Enum values are stored as their
 * integers.
 */
#include "tools/devserver/DevRecords.h"

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"

namespace Varko::DevServer::Records {

Descriptor& Describe(DescriptorList& list, BrisenKovald::Enums::ItemType type, BrisenKovald::Enums::ItemClass itemClass) {
    auto* desc = list.add_descs();
    desc->set_type(static_cast<std::int32_t>(type));
    desc->set_item_class(static_cast<std::int32_t>(itemClass));
    return *desc;
}

// A single chooser for state 0, the entry that stands for every state, gives the flag one value
// throughout.
void DescFlag(Descriptor& desc, const char* id, bool value) {
    auto* field = desc.add_choosers();
    field->set_id(id);
    auto* chooser = field->add_ch_bool();
    chooser->set_state(0);
    chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
    chooser->add_entries()->add_value(value);
}

void DescStateFlags(Descriptor& desc, const char* id, std::initializer_list<BrisenKovald::Enums::ItemStates> states) {
    auto* field = desc.add_choosers();
    field->set_id(id);
    const auto add = [field](std::int32_t state, bool value) {
        auto* chooser = field->add_ch_bool();
        chooser->set_state(state);
        chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
        chooser->add_entries()->add_value(value);
    };
    // The named states come first and the state 0 entry last as the fallback: two states produce
    // three choosers, true, true and false.
    for (const auto state : states) add(static_cast<std::int32_t>(state), true);
    add(0, false);
}

Item& AddItem(ItemList& list, std::int32_t id, BrisenKovald::Enums::ItemType type) {
    Item& item = *list.add_changed();
    item.set_id(id);
    item.set_type(static_cast<std::int32_t>(type));
    return item;
}

// Appends without looking for an earlier entry, so each id should be written once per record.
void NamedInt(Item& item, const std::string& id, std::int32_t value) {
    auto* entry = item.add_num();
    entry->set_id(id);
    entry->set_value(value);
}

void NamedLong(Item& item, const std::string& id, std::int64_t value) {
    auto* entry = item.add_long_();
    entry->set_id(id);
    entry->set_value(value);
}

void NamedFlag(Item& item, const std::string& id, bool value) {
    auto* entry = item.add_flag();
    entry->set_id(id);
    entry->set_value(value);
}

}  // namespace Varko::DevServer::Records
