#pragma once
// Small builders of the dev server's descriptors and items, shared by its feature files.

#include <cstdint>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "server/protocol/Enums.h"

namespace Varko::DevServer::DevItems {

/// The descriptor of `type`, of class `clazz`, appended to the list.
inline com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor& DescribeType(
    com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list, BrisenKovald::Enums::ItemType type,
    BrisenKovald::Enums::ItemClass clazz) {
    auto* desc = list.add_descs();
    desc->set_type(static_cast<std::int32_t>(type));
    desc->set_item_class(static_cast<std::int32_t>(clazz));
    return *desc;
}

/// A flag of the descriptor that holds `value` in every state of the item.
inline void Flag(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor& desc, const char* id, bool value) {
    auto* field = desc.add_choosers();
    field->set_id(id);
    auto* chooser = field->add_ch_bool();
    chooser->set_state(0);
    chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
    chooser->add_entries()->add_value(value);
}

/// A changed record of the list.
inline com::brisenkovald::core::protocol::MsgItems::Item& Add(com::brisenkovald::core::protocol::MsgItems::ItemList& list,
                                                              std::int32_t id, BrisenKovald::Enums::ItemType type) {
    auto& item = *list.add_changed();
    item.set_id(id);
    item.set_type(static_cast<std::int32_t>(type));
    return item;
}

}  // namespace Varko::DevServer::DevItems
