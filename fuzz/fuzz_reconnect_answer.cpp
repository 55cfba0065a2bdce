// The answer to a reconnect block, and the records after it: the server's head names its
// outgoing keystream position, which the client takes for its incoming one.
//
// Input: 256 bytes of answer (what is missing is zeros), then bodies as in fuzz_codec_receive's
// framed mode, which the harness frames and enciphers from the position the answer names, as a
// server that resumed there would.

#include <cstddef>
#include <cstdint>

#include "common/shared.pb.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace VarkoFuzz;
constexpr std::int64_t kSession = 7001;

Bytes Answer(std::uint64_t shift, std::uint32_t magic = Settings().reconnectMagic, std::int64_t session = kSession) {
    Bytes a(256, 0);
    a[0] = 0x0D;
    PutU32(a.data() + 1, magic);
    a[5] = 0x11;
    PutU64(a.data() + 6, std::uint64_t(session));
    a[14] = 0x19;
    PutU64(a.data() + 15, shift);
    return a;
}

std::vector<Bytes> Seeds() {
    com::brisenkovald::core::protocol::MsgShared::Variant variant;
    variant.set_id("resent");
    const Bytes body = PacketBody(variant, 2, 1, true);
    Bytes accepted = Answer(1000);
    accepted.push_back(std::uint8_t(body.size()));
    accepted.push_back(0);
    accepted.insert(accepted.end(), body.begin(), body.end());
    return {accepted, Answer(0), Bytes(256, 0), Answer(0x7FFFFFFFFFFFFFFFull - 233), Answer(5, 1), Answer(5, Settings().reconnectMagic, 1)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked(Seeds());
    QuietProtobuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes answer(data, data + std::min<std::size_t>(size, 256));
    answer.resize(256, 0);
    ClientSession session;
    (void)session.codec.buildReconnectRequest(kSession);
    session.codec.clear();
    session.codec.pushData(answer.data(), 200);
    if (session.codec.receiveReconnect()) std::abort();  // not before the 256th byte
    session.codec.pushData(answer.data() + 200, 56);
    if (!session.codec.receiveReconnect()) std::abort();
    if (!session.codec.isOK()) return 0;

    // Accepted: the position must be where the head (a protobuf record, fields in any order) said,
    // plus the skipped rest of the answer.
    Net::MsgNetwork::SessionMagic head;
    if (!head.ParseFromArray(answer.data(), Net::SessionCodec::kMagicSize)) std::abort();
    const std::uint64_t shift = head.shift();
    if (std::uint64_t(session.codec.InShift()) != shift + 233) std::abort();
    Bytes stream;
    for (std::size_t pos = 256; pos + 2 <= size;) {
        const std::size_t length = std::size_t(data[pos]) | std::size_t(data[pos + 1]) << 8;
        pos += 2;
        const std::size_t n = std::min(length, size - pos);
        const Bytes record = Frame(Bytes(data + pos, data + pos + n));
        stream.insert(stream.end(), record.begin(), record.end());
        pos += n;
    }
    try {
        session.serverOut->Rehash(std::int64_t(shift + 233));
        session.serverOut->Apply(stream.data(), stream.size());
    } catch (const std::out_of_range&) {
        return 0;  // past the keystream's end: no server could send it
    }
    session.Feed(stream, 1024);
    return 0;
}
