// Keystream and record throughput, with the ratios printed after the table:
//   - our Salsa20/12 against libsodium's crypto_stream_salsa2012_xor and crypto_stream_salsa20_xor
//     on the same buffers, as one continuous stream and with a fresh transform per buffer;
//   - the codec's encode and decode against cipher + CRC + protobuf alone (its own overhead);
//   - the keep-alive's round trip as the client pays it (PingRoundTrip).
// Bytes are record bytes (header and body), the bytes the cipher runs over.

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "common/shared.pb.h"
#include "peers/network/LoopbackPeer.h"
#include "peers/network/RsaKeyPair.h"
#include "server/network/Connection.h"
#include "server/network/Crc32.h"
#include "server/network/NetworkLog.h"
#include "server/network/Salsa20.h"
#include "server/network/SessionCodec.h"
#include "server/network/TcpSession.h"

using namespace BrisenKovald::Network;
using Variant = com::brisenkovald::core::protocol::MsgShared::Variant;

namespace {

const std::vector<std::uint8_t> kKey(32, 0x42);
const std::vector<std::uint8_t> kIv(8, 0x24);

SessionSettings Settings() {
    SessionSettings s;
    s.headerCheckConstant = 0x12345678u;
    s.reconnectMagic = 0x9ABCDEF0u;
    return s;
}

/// A message whose serialized size is about `payload` bytes.
Variant Payload(std::size_t payload) {
    Variant v;
    v.set_id("bench");
    v.add_str(std::string(payload > 12 ? payload - 12 : 1, 'p'));
    return v;
}

void CipherOursRounds(benchmark::State& state, int rounds) {
    Salsa20 salsa;
    salsa.SetRounds(rounds);
    auto t = salsa.CreateEncryptor(kKey, kIv);
    std::vector<std::uint8_t> buf(std::size_t(state.range(0)), 0x5A);
    for (auto _ : state) {
        // One continuous stream, as the codec uses it; the same amount of keystream per call as
        // libsodium's fresh call computes.
        t->Apply(buf.data(), buf.size());
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

void CipherOurs(benchmark::State& state) { CipherOursRounds(state, 12); }
// The same 20 rounds as libsodium's fast path: the kernels compared on equal work.
void CipherOurs20(benchmark::State& state) { CipherOursRounds(state, 20); }

// A fresh transform for every buffer: key set-up, then one XOR, as a one-shot call does it.
void CipherOursFresh(benchmark::State& state) {
    Salsa20 salsa;
    salsa.SetRounds(12);
    std::vector<std::uint8_t> buf(std::size_t(state.range(0)), 0x5A);
    for (auto _ : state) {
        auto t = salsa.CreateEncryptor(kKey, kIv);
        t->Apply(buf.data(), buf.size());
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

// libsodium's Salsa20/12 (portable code in libsodium: it has SIMD only for Salsa20/20).
void CipherSodium(benchmark::State& state) {
    std::vector<std::uint8_t> buf(std::size_t(state.range(0)), 0x5A);
    for (auto _ : state) {
        crypto_stream_salsa2012_xor(buf.data(), buf.data(), buf.size(), kIv.data(), kKey.data());
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

// libsodium's Salsa20/20, on its AVX2 path where the processor has one: the SIMD limit to beat
// round for round (ours runs 12 rounds, so 20/12 of its speed is par).
void CipherSodium20(benchmark::State& state) {
    std::vector<std::uint8_t> buf(std::size_t(state.range(0)), 0x5A);
    for (auto _ : state) {
        crypto_stream_salsa20_xor(buf.data(), buf.data(), buf.size(), kIv.data(), kKey.data());
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

// What a record costs at least, without the codec's bookkeeping: the message serialized into a
// transport packet, the packet serialized, the CRC of the body and the keystream over header and
// body.
void EncodeBaseline(benchmark::State& state) {
    Salsa20 salsa;
    salsa.SetRounds(12);
    auto t = salsa.CreateEncryptor(kKey, kIv);
    const Variant msg = Payload(std::size_t(state.range(0)));
    std::string record;
    std::int64_t recordBytes = 0;
    for (auto _ : state) {
        MsgNetwork::TransportPacket packet;
        packet.set_class_tag(1);
        packet.set_packet_id(12345);
        packet.set_confirmed(678);
        msg.SerializeToString(packet.mutable_packet());
        record.assign(15, '\0');
        packet.AppendToString(&record);
        auto* bytes = reinterpret_cast<std::uint8_t*>(record.data());
        benchmark::DoNotOptimize(BrisenKovald::Util::Crc32::Compute({bytes + 15, record.size() - 15}));
        t->Apply(bytes, record.size());
        benchmark::DoNotOptimize(bytes);
        recordBytes += std::int64_t(record.size());
    }
    state.SetBytesProcessed(recordBytes);
}

void Encode(benchmark::State& state) {
    NetworkLog log("[Bench]");
    const Variant msg = Payload(std::size_t(state.range(0)));
    SessionCodec codec(log, Settings());
    auto server = SessionCodec::ForServer(log, Settings(), codec.Payload());
    const Variant ack = Payload(8);
    int sinceAck = 0;
    std::vector<std::vector<std::uint8_t>> sent;
    sent.reserve(64);
    std::int64_t recordBytes = 0;
    for (auto _ : state) {
        auto bytes = codec.Encode(msg);
        benchmark::DoNotOptimize(bytes.data());
        recordBytes += std::int64_t(bytes.size());
        sent.push_back(std::move(bytes));
        // As on a live session, the server confirms now and then and the kept packets go; the
        // confirming round trip itself is not timed here.
        if (++sinceAck == 64) {
            state.PauseTiming();
            for (const auto& record : sent) server->pushData(record.data(), int(record.size()));
            sent.clear();
            while (server->receive()) {
            }
            auto back = server->Encode(ack);
            codec.pushData(back.data(), int(back.size()));
            (void)codec.receive();
            sinceAck = 0;
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(recordBytes);
}

// The receive side at least: the keystream over the record, the CRC of its body, and parsing
// the transport packet and the message in it.
void DecodeBaseline(benchmark::State& state) {
    Salsa20 salsa;
    salsa.SetRounds(12);
    auto t = salsa.CreateEncryptor(kKey, kIv);
    MsgNetwork::TransportPacket packet;
    packet.set_class_tag(1);
    packet.set_packet_id(12345);
    packet.set_confirmed(678);
    packet.set_packet(Payload(std::size_t(state.range(0))).SerializeAsString());
    const std::string plain = std::string(15, '\0') + packet.SerializeAsString();
    std::string record = plain;
    std::string copy;
    for (auto _ : state) {
        // The keystream pass over the record, then the checks and parsing on plain bytes.
        auto* bytes = reinterpret_cast<std::uint8_t*>(record.data());
        t->Apply(bytes, record.size());
        copy = plain;
        const auto* body = reinterpret_cast<const std::uint8_t*>(copy.data()) + 15;
        benchmark::DoNotOptimize(BrisenKovald::Util::Crc32::Compute({body, copy.size() - 15}));
        MsgNetwork::TransportPacket in;
        in.ParseFromArray(body, int(copy.size() - 15));
        Variant out;
        out.ParseFromString(in.packet());
        benchmark::DoNotOptimize(out.id().data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(record.size()));
}

void Decode(benchmark::State& state) {
    NetworkLog log("[Bench]");
    const Variant msg = Payload(std::size_t(state.range(0)));
    constexpr int kBatch = 512;
    std::unique_ptr<SessionCodec> sender;
    std::unique_ptr<SessionCodec> receiver;
    std::vector<std::uint8_t> stream;
    std::size_t offset = 0;
    std::vector<std::size_t> ends;
    std::size_t next = 0;
    auto refill = [&] {
        sender = std::make_unique<SessionCodec>(log, Settings());
        receiver = SessionCodec::ForServer(log, Settings(), sender->Payload());
        stream.clear();
        ends.clear();
        for (int i = 0; i < kBatch; ++i) {
            auto rec = sender->Encode(msg);
            stream.insert(stream.end(), rec.begin(), rec.end());
            ends.push_back(stream.size());
        }
        offset = 0;
        next = 0;
    };
    refill();
    std::int64_t recordBytes = 0;
    for (auto _ : state) {
        if (next == ends.size()) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
        // Each record arrives in its own read, as the socket delivers them.
        receiver->pushData(stream.data() + offset, int(ends[next] - offset));
        recordBytes += std::int64_t(ends[next] - offset);
        offset = ends[next++];
        auto m = receiver->receive();
        benchmark::DoNotOptimize(m.get());
    }
    state.SetBytesProcessed(recordBytes);
}

// The client's share of one keep-alive exchange over loopback against the test peer, on a warm
// session: its ping after 25 s of silence and the peer's pong, then the peer's ping and the
// client's pong. Only the connection's ticks are timed (the peer runs between them, and each tick
// waits for the socket watcher to have seen what the peer wrote, as a real frame's pause would);
// allocs_per_round_trip counts what those ticks take from the heap.
void PingRoundTrip(benchmark::State& state) {
    const auto key = Loopback::RsaKeyPair::Generate(2048);
    SessionSettings settings = Settings();
    settings.serverPublicKeyXml = key->PublicXml();
    Loopback::LoopbackPeer peer(settings, key);
    Connection connection(false, settings);
    NetworkTime now{5000.0, 638400000000000000LL};
    double ticking = 0.0;
    std::uint64_t allocations = 0;
    auto step = [&] {
        const std::uint64_t written = peer.bytesWritten;
        peer.Poll();
        const TcpSession* session = connection.SessionOrNull();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (peer.bytesWritten != written && session != nullptr && !session->ReadPending() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        const std::uint64_t before = VarkoBench::ThreadAllocationCount();
        const auto start = std::chrono::steady_clock::now();
        connection.Tick(now);
        ticking += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += VarkoBench::ThreadAllocationCount() - before;
    };
    auto until = [&](const auto& done) {
        for (int i = 0; i < 100000 && !done(); ++i) step();
        return done();
    };
    std::int64_t idx = 0;
    auto roundTrip = [&] {
        const std::size_t pings = peer.pingsReceived.size();
        const std::size_t pongs = peer.pongsReceived.size();
        now.monotonicSeconds += 25.1;
        now.wallTicks += 251'000'000;
        bool ok = until([&] { return peer.pingsReceived.size() > pings && connection.GetState() == Connection::State::PING; });
        MsgNetwork::PeerPing ping;
        ping.set_idx(++idx);
        peer.Send(ping);
        return until([&] { return peer.pongsReceived.size() > pongs; }) && ok;
    };
    connection.Connect("127.0.0.1", peer.Port());
    if (!until([&] { return connection.GetState() == Connection::State::PING; })) {
        state.SkipWithError("no session");
        return;
    }
    for (int i = 0; i < 3; ++i) roundTrip();  // first uses of the classes, buffers and slots
    allocations = 0;
    for (auto _ : state) {
        ticking = 0.0;
        if (!roundTrip()) {
            state.SkipWithError("no round trip");
            return;
        }
        state.SetIterationTime(ticking);
    }
    state.counters["allocs_per_round_trip"] = double(allocations) / double(state.iterations());
}

BENCHMARK(CipherOurs)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(CipherOurs20)->Arg(1024)->Arg(16384);
BENCHMARK(CipherOursFresh)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(CipherSodium)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(CipherSodium20)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(EncodeBaseline)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(Encode)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(DecodeBaseline)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(Decode)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(PingRoundTrip)->UseManualTime()->Iterations(2000);

/// Keeps each run's CPU time per iteration (steadier than wall time on a shared machine) so that the
/// ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // With --benchmark_repetitions the medians stand for their runs.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[run.run_name.str()] = run.GetAdjustedCPUTime();
                medians = true;
            } else if (run.run_type == Run::RT_Iteration && !medians) {
                times[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    bool medians = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (sodium_init() < 0) return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const char* size : {"64", "1024", "16384"}) {
        const auto& t = reporter.times;
        auto get = [&](const char* name) {
            const auto it = t.find(std::string(name) + "/" + size);
            return it == t.end() ? 0.0 : it->second;
        };
        if (get("CipherOurs") > 0 && get("CipherSodium") > 0) {
            std::printf("cipher %5s B: ours is %.2fx libsodium's Salsa20/12\n", size, get("CipherSodium") / get("CipherOurs"));
        }
        if (get("CipherOurs") > 0 && get("CipherSodium20") > 0) {
            std::printf("cipher %5s B: ours is %.2fx libsodium's Salsa20/20 (par is 1.67x)\n", size,
                        get("CipherSodium20") / get("CipherOurs"));
        }
        if (get("CipherOurs20") > 0 && get("CipherSodium20") > 0) {
            std::printf("cipher %5s B: ours at 20 rounds is %.2fx libsodium's Salsa20/20 (round for round, same work)\n", size,
                        get("CipherSodium20") / get("CipherOurs20"));
        }
        if (get("CipherOursFresh") > 0 && get("CipherSodium") > 0) {
            std::printf("cipher %5s B: a fresh transform of ours is %.2fx libsodium's one-shot Salsa20/12\n", size,
                        get("CipherSodium") / get("CipherOursFresh"));
        }
        if (get("Encode") > 0 && get("EncodeBaseline") > 0) {
            std::printf("encode %5s B: codec overhead over cipher+CRC+protobuf %+.0f%%\n", size,
                        100.0 * (get("Encode") / get("EncodeBaseline") - 1.0));
        }
        if (get("Decode") > 0 && get("DecodeBaseline") > 0) {
            std::printf("decode %5s B: codec overhead over cipher+CRC+protobuf %+.0f%%\n", size,
                        100.0 * (get("Decode") / get("DecodeBaseline") - 1.0));
        }
    }
    benchmark::Shutdown();
    return 0;
}
