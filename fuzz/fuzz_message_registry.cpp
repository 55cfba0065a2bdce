// The message registry by wire name and the parse of a message's bytes: any class name the server
// writes, any bytes for it; then what the client does with a parsed message it logs or compares
// (debug text, equality and hash).
//
// Input: byte 0 below 0x80 picks a class of the registry by number (so every class is reached),
// with the name's letter case flipped when bit 6 is set; otherwise bytes 1..byte0-0x80 are the
// name itself. The rest is the message's serialized bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "core/items.pb.h"
#include "fuzz/FuzzSupport.h"
#include "server/protocol/DebugText.h"
#include "server/protocol/MessageEquality.h"
#include "server/protocol/MessageRegistry.h"

namespace {

using namespace VarkoFuzz;
using BrisenKovald::Protocol::MessageRegistry;

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    com::brisenkovald::core::protocol::MsgItems::ItemList list;
    list.set_who(1);
    auto* record = list.add_changed();
    record->set_id(5);
    record->set_type(3);
    auto* named = record->add_num();
    named->set_id("timeTo");
    named->set_value(12);
    const auto& all = MessageRegistry::AllMessages();
    for (std::size_t i = 0; i < all.size() && i < 0x40; ++i) {
        if (all[i] != list.GetDescriptor()) continue;
        Bytes seed = {std::uint8_t(i)};
        const Bytes body = ToBytes(list.SerializeAsString());
        seed.insert(seed.end(), body.begin(), body.end());
        seeds.push_back(seed);
    }
    const std::string name = MessageRegistry::ToWireClassName(list);
    Bytes byName = {std::uint8_t(0x80 + name.size())};
    byName.insert(byName.end(), name.begin(), name.end());
    const Bytes body = ToBytes(list.SerializeAsString());
    byName.insert(byName.end(), body.begin(), body.end());
    seeds.push_back(byName);
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked(Seeds());
    QuietProtobuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string name;
    std::size_t pos = 1;
    if (data[0] < 0x80) {
        const auto& all = MessageRegistry::AllMessages();
        if (all.empty()) return 0;
        name = MessageRegistry::ToWireClassName(*all[(data[0] & 0x3F) % all.size()]);
        if ((data[0] & 0x40) != 0) {
            for (char& c : name) c = char(c ^ 0x20 * ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')));
        }
    } else {
        const std::size_t n = std::min<std::size_t>(data[0] - 0x80u, size - 1);
        name.assign(reinterpret_cast<const char*>(data + 1), n);
        pos += n;
    }
    const google::protobuf::Message* prototype = MessageRegistry::FindPrototypeOrNull(name);
    auto message = MessageRegistry::CreateMessageOrNull(name);
    if ((prototype == nullptr) != (message == nullptr)) std::abort();
    if (!message) return 0;
    if (message->GetDescriptor() != prototype->GetDescriptor()) std::abort();
    if (!message->ParseFromArray(data + pos, int(size - pos))) return 0;
    (void)BrisenKovald::Protocol::ToDebugString(*message);
    std::unique_ptr<google::protobuf::Message> copy(message->New());
    copy->CopyFrom(*message);
    if (!BrisenKovald::Protocol::MessageEquals(*message, *copy)) std::abort();
    if (BrisenKovald::Protocol::MessageHash(*message) != BrisenKovald::Protocol::MessageHash(*copy)) std::abort();
    return 0;
}
