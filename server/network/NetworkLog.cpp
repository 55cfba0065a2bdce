/*
 * Turns each log call into one prefixed line and hands it to the handlers of the chosen channel.
 * Changing the handlers publishes a new list and leaves the old one untouched, so a write already
 * under way finishes on the list it loaded.
 */
#include "server/network/NetworkLog.h"

#include <google/protobuf/message.h>

namespace BrisenKovald::Network {

NetworkLog::Channel::Channel() : m_list(std::make_shared<const List>()) {}

NetworkLog::HandlerId NetworkLog::Channel::Add(Handler handler) {
    const HandlerId id = ++m_lastId;
    auto current = m_list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        // `handler` is copied, not moved, since another round may need it. A failed exchange
        // reloads `current`, so the next copy starts from the newest list and keeps what other
        // threads changed.
        next->push_back(Entry{id, handler});
        const std::size_t size = next->size();
        if (m_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) {
            m_count.store(size);
            return id;
        }
    }
}

// An unknown id publishes an equal list. A write that loaded the earlier list can still call the
// handler after this returns, so whatever the handler captures must outlive such a write.
void NetworkLog::Channel::Remove(HandlerId id) {
    auto current = m_list.load();
    for (;;) {
        auto next = std::make_shared<List>();
        for (const auto& entry : *current) {
            if (entry.id != id) next->push_back(entry);
        }
        const std::size_t size = next->size();
        if (m_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) {
            m_count.store(size);
            return;
        }
    }
}

bool NetworkLog::Channel::HasHandlers() const { return m_count.load(std::memory_order_relaxed) != 0; }

void NetworkLog::Channel::Write(const std::string& line) const {
    const auto list = m_list.load();
    for (const auto& entry : *list) entry.handler(line);
}

NetworkLog::NetworkLog(std::string prefix_) : prefix(std::move(prefix_)) {}

void NetworkLog::WriteTo(const Channel& channel, std::string_view msg) const {
    // Tested before the line is built, so an unbound channel costs no allocation.
    if (!channel.HasHandlers()) return;
    std::string line;
    line.reserve(prefix.size() + msg.size());
    line.append(prefix).append(msg);
    channel.Write(line);
}

void NetworkLog::Trace(std::string_view msg) const { WriteTo(OnTraceMessage, msg); }
void NetworkLog::Debug(std::string_view msg) const { WriteTo(OnDebugMessage, msg); }
void NetworkLog::Error(std::string_view msg) const { WriteTo(OnErrorMessage, msg); }

void NetworkLog::OnSent(const google::protobuf::Message& msg) {
    ++SentPackets;
    SentBytes += static_cast<std::int64_t>(msg.ByteSizeLong());
}

void NetworkLog::OnReceive(const google::protobuf::Message& msg) {
    ++ReceivedPackets;
    ReceivedBytes += static_cast<std::int64_t>(msg.ByteSizeLong());
}

}  // namespace BrisenKovald::Network
