#include "tools/devserver/DevMinigames.h"

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevItems.h"

namespace Varko::DevServer {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Enums::ItemType;

namespace {

using DevItems::Add;
using DevItems::DescribeType;
using DevItems::Flag;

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

constexpr std::int32_t Packed(ItemType type, std::int32_t num) { return (static_cast<std::int32_t>(type) << 18) | num; }

void Long(MsgItems::Item& item, const char* id, std::int64_t value) {
    auto* entry = item.add_long_();
    entry->set_id(id);
    entry->set_value(value);
}

constexpr std::int32_t kCardsSectors[] = {Packed(ItemType::coins, 100), Packed(ItemType::cards, 5), Packed(ItemType::coins, 300),
                                       Packed(ItemType::cards, 10), Packed(ItemType::coins, 200), Packed(ItemType::energy, 20)};

/// The cards wheel: a free spin or a spin for 3 diamonds.
void AddCards(MsgItems::ItemList& list, bool free) {
    MsgItems::Item& cards = Add(list, DevMinigames::CardsWheelItemId, ItemType::cardsWheel);
    cards.set_bit(free);
    cards.set_num1(Packed(ItemType::diamonds, 3));
    for (const std::int32_t sector : kCardsSectors) cards.add_nums(sector);
}

MsgItems::ItemNotify& Notify(MsgItems::ItemList& list, NotificationType type, std::int32_t arg1, std::int32_t item) {
    auto* notify = list.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(type));
    notify->set_arg1(arg1);
    notify->set_item(item);
    return *notify;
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
    auto& wheel = DescribeType(descriptors, ItemType::varkoWheel, ItemClass::varkoWheel);
    Flag(wheel, "active", true);
    Flag(wheel, "disabled", false);
    Text(wheel, "group", "varko_wheel");
    DescribeType(descriptors, ItemType::cardsWheel, ItemClass::cardsWheel);
    DescribeType(descriptors, ItemType::parrot, ItemClass::parrot);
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
    // The prize wheel at its first roulette with a free roll; the cards wheel with a free spin,
    // then spins for 3 diamonds.
    Add(list, PrizeWheelItemId, ItemType::varkoWheel).set_num1(0);
    AddCards(list, true);
}

void DevMinigames::FillShared(MsgConfig::SharedConfig& shared) {
    AddBoxTable(shared, ItemType::varkoBoxRegular, {{10, 2}, {25, 1}, {50, 1}});
    AddBoxTable(shared, ItemType::varkoBoxSuper, {{100, 3}, {250, 1}});
    // Three roulettes of growing coin and energy sectors.
    for (std::int64_t step = 1; step <= 3; ++step) {
        auto* roulette = shared.add_varko_wheel();
        for (std::int64_t sector = 1; sector <= 8; ++sector) {
            auto* item = roulette->add_sector()->mutable_item();
            item->set_packed_type(static_cast<std::int32_t>(sector % 2 == 0 ? ItemType::energy : ItemType::coins));
            item->set_num(step * sector * 10);
        }
    }
}

bool DevMinigames::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    const auto choice = static_cast<ActionChoice>(action.choice());
    const std::int32_t id = action.item();
    if ((id == RegularBoxItemId || id == SuperBoxItemId) && choice == ActionChoice::Activate) {
        std::int32_t& left = boxes[id == RegularBoxItemId ? 0 : 1];
        if (left <= 0) return true;
        --left;
        // The reward before the box's new count, as in every batch.
        Notify(answer, NotificationType::VarkoBoxOpened, Packed(ItemType::coins, id == RegularBoxItemId ? 25 : 250), id);
        MsgItems::Item& box = Add(answer, id, id == RegularBoxItemId ? ItemType::varkoBoxRegular : ItemType::varkoBoxSuper);
        box.set_num1(left);
        Engine::Log::InfoF("[DevServer] [Minigames] box {0} opened, {1} left", id, left);
        return true;
    }
    if (id == PrizeWheelItemId && (choice == ActionChoice::Activate || choice == ActionChoice::Default)) {
        if (choice == ActionChoice::Activate) {
            const std::int32_t sector = wheelRolls++ % 8;
            Notify(answer, NotificationType::VarkoWheel, sector, Packed(ItemType::coins, 10));
            ++wheelIndex;
            Engine::Log::InfoF("[DevServer] [Minigames] the prize wheel pays sector {0}; roulette {1} next", sector, wheelIndex);
        }
        Add(answer, PrizeWheelItemId, ItemType::varkoWheel).set_num1(wheelIndex);
        return true;
    }
    if (id == CardsWheelItemId && (choice == ActionChoice::BuyAndActivate || choice == ActionChoice::Watched)) {
        if (choice == ActionChoice::BuyAndActivate) {
            const std::int32_t sector = cardsSpins++ % 6;
            Notify(answer, NotificationType::CardsWheel, sector, kCardsSectors[sector]);
            Engine::Log::InfoF("[DevServer] [Minigames] the cards wheel pays sector {0}", sector);
        }
        AddCards(answer, false);
        return true;
    }
    if (id == ParrotItemId && choice == ActionChoice::Collect) {
        Notify(answer, NotificationType::ParrotResult, action.arg1(), Packed(ItemType::coins, 5));
        return true;
    }
    if (id == ParrotItemId && choice == ActionChoice::MarkRead) {
        answer.add_deleted(ParrotItemId);
        return true;
    }
    return false;
}

}  // namespace Varko::DevServer
