#pragma once
// The schema messages the dev server's feature files hand each other by reference, declared once
// so that their headers need none of the generated code.

namespace com::brisenkovald::core::protocol::MsgItems {
class ApplyAction;
class Item;
class ItemList;
}  // namespace com::brisenkovald::core::protocol::MsgItems
namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptor;
class ClientItemDescriptorList;
}  // namespace com::brisenkovald::core::protocol::MsgItemsDesc
namespace com::brisenkovald::game::protocol::MsgConfig {
class SharedConfig;
}
