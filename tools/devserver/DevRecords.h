#pragma once
// The dev server's builders of descriptors and item records, shared by its feature files.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "server/protocol/Enums.h"
#include "tools/devserver/DevMessagesFwd.h"

namespace Varko::DevServer::Records {

using Item = ::com::brisenkovald::core::protocol::MsgItems::Item;
using ItemList = ::com::brisenkovald::core::protocol::MsgItems::ItemList;
using Descriptor = ::com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor;
using DescriptorList = ::com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList;

/// A new descriptor of the list for the type and its class.
Descriptor& Describe(DescriptorList& list, BrisenKovald::Enums::ItemType type, BrisenKovald::Enums::ItemClass itemClass);
/// A flag of the descriptor that holds `value` in every state of the item.
void DescFlag(Descriptor& desc, const char* id, bool value);
/// A flag of the descriptor that holds in the given item states and is false in every other.
void DescStateFlags(Descriptor& desc, const char* id, std::initializer_list<BrisenKovald::Enums::ItemStates> states);
/// A new changed record of the list.
Item& AddItem(ItemList& list, std::int32_t id, BrisenKovald::Enums::ItemType type);
/// A named value of the record.
void NamedInt(Item& item, const std::string& id, std::int32_t value);
void NamedLong(Item& item, const std::string& id, std::int64_t value);
void NamedFlag(Item& item, const std::string& id, bool value);
/// A packed item reward: `count` (below 2^18) of a type, in the type's nominal.
constexpr std::int32_t Packed(BrisenKovald::Enums::ItemType type, std::int32_t count) {
    return (static_cast<std::int32_t>(type) << 18) | count;
}

}  // namespace Varko::DevServer::Records
