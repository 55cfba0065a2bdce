// The client's receive path: what the server sends, cut into records, deciphered, checked,
// acknowledged, de-duplicated and decoded.
//
// Input: byte 0 picks the mode (bit 0) and the size of the pieces the socket delivers (the other
// bits); the rest is the plain stream, enciphered here on the server-to-client keystream so the
// search gets past the cipher. Framed mode (bit 0 set): the rest is bodies, each behind a 2-byte
// little-endian length, and the harness writes their correct headers, so the search reaches the
// transport packet and message parsers; raw mode: headers are the input's own.

#include <cstddef>
#include <cstdint>

#include "common/shared.pb.h"
#include "core/items.pb.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace VarkoFuzz;
namespace MsgNetwork = Net::MsgNetwork;

Bytes Framed(const std::vector<Bytes>& bodies) {
    Bytes out = {0x01 | (3 << 1)};
    for (const auto& body : bodies) {
        out.push_back(std::uint8_t(body.size()));
        out.push_back(std::uint8_t(body.size() >> 8));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

std::vector<Bytes> Seeds() {
    MsgNetwork::SessionHandshakeOut hello;
    hello.set_result(MsgNetwork::SessionHandshakeOut::OK);
    hello.set_sessionid(7001);
    MsgNetwork::PeerPing ping;
    ping.set_idx(638400000000000000LL);
    com::brisenkovald::core::protocol::MsgShared::Variant variant;
    variant.set_id("echo");
    variant.add_num(3);
    variant.add_str("text");
    com::brisenkovald::core::protocol::MsgItems::ItemList list;
    list.set_who(1);
    auto* record = list.add_changed();
    record->set_id(5);
    record->set_type(3);
    record->set_num1(10);
    list.add_deleted(4);
    const std::vector<Bytes> bodies = {PacketBody(hello, 1, 1, true), PacketBody(ping, 2, 2, true),
                                       PacketBody(variant, 3, 3, true), PacketBody(ping, 4, 2, false),
                                       PacketBody(variant, 3, 3, false),  // a duplicate id
                                       PacketBody(ping, 0, 0, true),       // out of order
                                       PacketBody(list, 5, 4, true)};
    Bytes raw = {0x00 | (0 << 1)};  // raw, one byte per read
    for (const auto& body : bodies) {
        const Bytes record = Frame(body);
        raw.insert(raw.end(), record.begin(), record.end());
    }
    return {Framed(bodies), Framed({bodies[0]}), raw};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked(Seeds());
    QuietProtobuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool framed = (data[0] & 1) != 0;
    const std::size_t chunk = 1 + std::size_t(data[0] >> 1) * 16;
    Bytes stream;
    if (framed) {
        std::size_t pos = 1;
        while (pos + 2 <= size) {
            const std::size_t length = std::size_t(data[pos]) | std::size_t(data[pos + 1]) << 8;
            pos += 2;
            const std::size_t n = std::min(length, size - pos);
            const Bytes record = Frame(Bytes(data + pos, data + pos + n));
            stream.insert(stream.end(), record.begin(), record.end());
            pos += n;
        }
    } else {
        stream.assign(data + 1, data + size);
    }
    ClientSession session;
    session.serverOut->Apply(stream.data(), stream.size());
    session.Feed(stream, chunk);
    return 0;
}
