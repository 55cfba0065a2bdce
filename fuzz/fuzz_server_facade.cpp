// The server facade over a scripted link: descriptor lists, item lists and initial lists as the
// server may send them, in any order, with connection errors and reconnects between them.
//
// Invariant: the store and the events agree. A mirror of the store built from the events alone
// (creations add, removals remove; no creation of a held id, no removal or update of one not
// held) must hold exactly the ids the store holds after every tick. Each created or updated item's
// numbers also go through the arithmetic the features apply to server numbers (a packed reward
// times a factor the server chose), which must stay defined whatever they hold.
//
// Input: steps of [kind][length, 2 bytes little-endian][bytes]. Kind % 6: 0 descriptors, 1 item
// list, 2 initial list (the bytes parsed as that message; unparsable ones are skipped), 3 a
// connection error, 4 a transparent reconnect, 5 disconnect and connect again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "server/facade/IConnection.h"
#include "server/facade/Server.h"
#include "server/items/Item.h"
#include "server/items/ItemUnit.h"

namespace {

using namespace VarkoFuzz;
using namespace BrisenKovald::Server;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;

class ScriptedLink final : public IConnection {
public:
    void Bind(IConnectionHandler& handler) override { m_handler = &handler; }
    void Connect(const std::string&, std::int32_t) override {
        m_connected = true;
        m_establish = true;
    }
    void Disconnect() override {
        if (!m_connected) return;
        m_connected = false;
        m_handler->OnDisconnect();
    }
    void Send(std::shared_ptr<const google::protobuf::Message>) override {}
    void Tick(const BrisenKovald::Network::NetworkTime&) override {
        if (m_establish) {
            m_establish = false;
            m_handler->OnEstablished();
        }
        if (next && m_connected) m_handler->OnMessage(std::move(next), LocalTime{});
        next.reset();
        if (fail && m_connected) {
            m_connected = false;
            m_handler->OnError(BrisenKovald::Network::ConnectionErrorCode::ReonnectError, "Reconnect failed");
        }
        fail = false;
    }
    void WakeUp(const BrisenKovald::Network::NetworkTime&) override {}
    void Reestablish() {
        if (m_connected) m_handler->OnEstablished();
    }

    std::shared_ptr<google::protobuf::Message> next;
    bool fail = false;

private:
    IConnectionHandler* m_handler = nullptr;
    bool m_connected = false;
    bool m_establish = false;
};

Bytes Step(std::uint8_t kind, const std::string& bytes) {
    Bytes out = {kind, std::uint8_t(bytes.size()), std::uint8_t(bytes.size() >> 8)};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

std::vector<Bytes> Seeds() {
    ItemsDesc::ClientItemDescriptorList descriptors;
    for (int type : {2, 3, 5}) {
        auto* desc = descriptors.add_descs();
        desc->set_type(type);
        desc->set_item_class(1);
    }
    Items::Initial initial;
    for (int id : {3, 5}) {
        auto* record = initial.mutable_items()->add_changed();
        record->set_id(id);
        record->set_type(id);
    }
    Items::ItemList list;
    list.set_who(9);
    auto* created = list.add_changed();
    created->set_id(7);
    created->set_type(2);
    auto* changed = list.add_changed();
    changed->set_id(5);
    changed->set_type(5);
    changed->set_num1(4);
    list.add_deleted(5);
    list.add_deleted(3);
    list.add_notifies()->set_notification_type(4);
    Bytes seed;
    for (const Bytes& step : {Step(0, descriptors.SerializeAsString()), Step(2, initial.SerializeAsString()),
                              Step(1, list.SerializeAsString()), Step(4, ""), Step(3, ""), Step(5, ""),
                              Step(0, descriptors.SerializeAsString()), Step(2, initial.SerializeAsString())}) {
        seed.insert(seed.end(), step.begin(), step.end());
    }
    // A reward of the largest packed coins (2147483647 thousand) times a factor of 2e9: beyond
    // 64 bits once scaled back to coins.
    ItemsDesc::ClientItemDescriptorList coinsDesc;
    auto* coins = coinsDesc.add_descs();
    coins->set_type(2);
    coins->set_item_class(1);
    Items::Initial empty;
    empty.mutable_items()->set_who(9);
    Items::ItemList huge;
    huge.set_who(9);
    auto* reward = huge.add_changed();
    reward->set_id(7);
    reward->set_type(2);
    reward->set_num1((2 << 18) | (7 << 15) | 32767);
    reward->set_num2(2'000'000'000);
    Bytes factored;
    for (const Bytes& step : {Step(0, coinsDesc.SerializeAsString()), Step(2, empty.SerializeAsString()), Step(1, huge.SerializeAsString())}) {
        factored.insert(factored.end(), step.begin(), step.end());
    }
    return {seed, factored};
}

/// What a feature makes of an item's numbers: its packed reward times a factor it carries (a
/// roulette's rolls, a shop group's percent).
void Factor(const Item& item) {
    const ItemUnit reward = ItemUnit::Unpack(item.Num1());
    (void)reward.WithFactor(static_cast<double>(item.Num2()));
    (void)reward.WithFactor((100.0 + item.Num2()) / 100.0);
    (void)reward.Add(item.Num2()).Sub(item.Num1());
}

[[noreturn]] void Violation(const char* what) {
    std::fprintf(stderr, "store and events disagree: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked(Seeds());
    QuietProtobuf();
    // Lines are delivered at once on the main thread (this one), never queued without end.
    Engine::Log::SetMainThread();
    Engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto owner = std::make_unique<ScriptedLink>();
    ScriptedLink& link = *owner;
    Server server(std::move(owner));
    server.SubmitCommand(ServerCommand_Connect{"fuzz", 1});
    std::set<std::int32_t> mirror;
    std::vector<IServerEvent> events;
    auto tick = [&] {
        server.Tick({});
        events.clear();
        server.PollEvents(events);
        for (const auto& event : events) {
            if (const auto* create = std::get_if<ServerEvent_ItemCreate>(&event)) {
                if (!create->item) Violation("creation without an item");
                if (!mirror.insert(create->item->Id()).second) Violation("creation of a held id");
                Factor(*create->item);
            } else if (const auto* remove = std::get_if<ServerEvent_ItemRemove>(&event)) {
                if (mirror.erase(remove->itemId) == 0) Violation("removal of an id not held");
            } else if (const auto* update = std::get_if<ServerEvent_ItemUpdate>(&event)) {
                if (!mirror.contains(update->itemId)) Violation("update of an id not held");
                if (const Item* item = server.FindItemOrNull(update->itemId)) Factor(*item);
            } else if (std::holds_alternative<ServerEvent_Disconnected>(event)) {
                if (!mirror.empty()) Violation("disconnected with items left");
            }
        }
        if (server.ItemCount() != mirror.size()) Violation("count");
        for (const std::int32_t id : mirror) {
            if (server.FindItemOrNull(id) == nullptr) Violation("an id of the events is not stored");
        }
    };
    tick();
    for (std::size_t pos = 0; pos + 3 <= size;) {
        const std::uint8_t kind = data[pos] % 6;
        const std::size_t length = std::min<std::size_t>(std::size_t(data[pos + 1]) | std::size_t(data[pos + 2]) << 8,
                                                         size - pos - 3);
        const std::uint8_t* bytes = data + pos + 3;
        pos += 3 + length;
        std::shared_ptr<google::protobuf::Message> message;
        switch (kind) {
            case 0: message = std::make_shared<ItemsDesc::ClientItemDescriptorList>(); break;
            case 1: message = std::make_shared<Items::ItemList>(); break;
            case 2: message = std::make_shared<Items::Initial>(); break;
            case 3: link.fail = true; break;
            case 4: link.Reestablish(); break;
            case 5:
                server.SubmitCommand(ServerCommand_Disconnect{});
                server.SubmitCommand(ServerCommand_Connect{"fuzz", 1});
                break;
        }
        if (message && !message->ParseFromArray(bytes, int(length))) continue;
        link.next = std::move(message);
        tick();
        if (server.Status() == ConnectionStatus::Disconnected) {
            server.SubmitCommand(ServerCommand_Connect{"fuzz", 1});
            tick();
        }
    }
    return 0;
}
