#include "tools/devserver/DevMinigames.h"

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "game/config.pb.h"
#include "server/protocol/Enums.h"

namespace Varko::DevServer {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

namespace {

MsgItemsDesc::ClientItemDescriptor& DescribeType(MsgItemsDesc::ClientItemDescriptorList& list, ItemType type, ItemClass clazz) {
    auto* desc = list.add_descs();
    desc->set_type(static_cast<std::int32_t>(type));
    desc->set_item_class(static_cast<std::int32_t>(clazz));
    return *desc;
}

void Text(MsgItemsDesc::ClientItemDescriptor& desc, const char* id, const char* text) {
    auto* field = desc.add_customs();
    field->set_id(id);
    field->set_str(text);
}

void Resource(MsgItemsDesc::ClientItemDescriptor& desc, const char* id, const char* value) {
    auto* field = desc.add_choosers();
    field->set_id(id);
    auto* chooser = field->add_ch_resource();
    chooser->set_state(0);
    chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
    chooser->add_entries()->add_value(value);
}

MsgItems::Item& Add(MsgItems::ItemList& list, std::int32_t id, ItemType type) {
    MsgItems::Item& item = *list.add_changed();
    item.set_id(id);
    item.set_type(static_cast<std::int32_t>(type));
    return item;
}

void Long(MsgItems::Item& item, const char* id, std::int64_t value) {
    auto* entry = item.add_long_();
    entry->set_id(id);
    entry->set_value(value);
}

void AddBoxTable(MsgConfig::SharedConfig& shared, ItemType type, std::initializer_list<std::pair<std::int64_t, double>> coins) {
    auto* box = shared.add_varko_boxes();
    box->set_type_id(static_cast<std::int32_t>(type));
    for (const auto& [num, weight] : coins) {
        auto* reward = box->add_rewards();
        reward->set_weight(weight);
        reward->mutable_unit()->mutable_item()->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
        reward->mutable_unit()->mutable_item()->set_num(num);
    }
}

}  // namespace

void DevMinigames::Describe(MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    auto& regular = DescribeType(descriptors, ItemType::varkoBoxRegular, ItemClass::varkoBox);
    Resource(regular, "style", "varko_box_regular_earnable");
    Text(regular, "group", "varko_boxes");
    auto& super = DescribeType(descriptors, ItemType::varkoBoxSuper, ItemClass::varkoBox);
    Resource(super, "style", "varko_box_super_earnable");
    Text(super, "group", "varko_boxes");
}

void DevMinigames::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) {
    MsgItems::Item& regular = Add(list, RegularBoxItemId, ItemType::varkoBoxRegular);
    regular.set_num1(2);
    Long(regular, "timeTo", nowMs + 10 * 60'000);
    Long(regular, "duration", 4 * 3'600'000);
    MsgItems::Item& super = Add(list, SuperBoxItemId, ItemType::varkoBoxSuper);
    super.set_num1(1);
    Long(super, "timeTo", nowMs + 3'600'000);
    Long(super, "duration", 24 * 3'600'000);
}

void DevMinigames::FillShared(MsgConfig::SharedConfig& shared) {
    AddBoxTable(shared, ItemType::varkoBoxRegular, {{10, 2}, {25, 1}, {50, 1}});
    AddBoxTable(shared, ItemType::varkoBoxSuper, {{100, 3}, {250, 1}});
}

}  // namespace Varko::DevServer
