#pragma once
// The log one connection shares with its TCP session and codec: every line gets the owner's prefix
// and goes to one of three channels (error, debug, trace); a channel without handlers drops its
// lines. It also counts the messages sent and received and their serialized sizes.
//
// Threads: lines may be written from the connect-completion thread as well as the main thread,
// so the handler lists are swapped atomically (copy, then compare-and-swap) and writing reads a
// snapshot. Handlers must accept lines from any thread (the engine log does). The counters are
// main-thread only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace BrisenKovald::Network {

class NetworkLog final {
public:
    using Handler = std::function<void(const std::string&)>;
    using HandlerId = std::uint64_t;

    /// One channel: a list of line handlers changed by compare-and-swap.
    class Channel final {
    public:
        Channel();
        HandlerId Add(Handler handler);
        void Remove(HandlerId id);
        [[nodiscard]] bool HasHandlers() const;
        void Write(const std::string& line) const;

    private:
        struct Entry {
            HandlerId id;
            Handler handler;
        };
        using List = std::vector<Entry>;
        std::atomic<std::shared_ptr<const List>> m_list;
        std::atomic<HandlerId> m_lastId{0};
        /// Size of the list, readable without touching the list: most channels stay unbound.
        std::atomic<std::size_t> m_count{0};
    };

    explicit NetworkLog(std::string prefix);

    void Trace(std::string_view msg) const;
    void Debug(std::string_view msg) const;
    void Error(std::string_view msg) const;

    /// Counts one message handed to the session / delivered by it (serialized size of the message
    /// alone, not of its record).
    void OnSent(const google::protobuf::Message& msg);
    void OnReceive(const google::protobuf::Message& msg);

    [[nodiscard]] const std::string& Prefix() const noexcept { return prefix; }
    /// Whether trace lines go anywhere: lets hot paths skip formatting them.
    [[nodiscard]] bool TraceEnabled() const { return OnTraceMessage.HasHandlers(); }

    Channel OnTraceMessage;
    Channel OnDebugMessage;
    Channel OnErrorMessage;

    // 64-bit: a long session moves more than 2 GiB.
    std::int64_t SentPackets = 0;
    std::int64_t SentBytes = 0;
    std::int64_t ReceivedPackets = 0;
    std::int64_t ReceivedBytes = 0;

private:
    void WriteTo(const Channel& channel, std::string_view msg) const;

    std::string prefix;
};

}  // namespace BrisenKovald::Network
