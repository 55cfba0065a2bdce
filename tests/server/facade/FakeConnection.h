#pragma once
// A scripted link for the server facade's tests: records what the facade asks of it and delivers
// the reports a test queues, from inside the next Tick, as the real connection does.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/facade/IConnection.h"

namespace BrisenKovald::Server {

class FakeConnection final : public IConnection {
public:
    /// What the test sees of the link; outlives the facade that owns the fake.
    struct Script {
        IConnectionHandler* handler = nullptr;
        std::vector<std::pair<std::string, std::int32_t>> connects;
        std::vector<std::shared_ptr<const google::protobuf::Message>> sent;
        int disconnects = 0;
        int ticks = 0;
        int wakeUps = 0;
        bool hasSession = false;
        /// Reports delivered at the next Tick, in order.
        std::deque<std::function<void(IConnectionHandler&)>> pending;

        void Establish() {
            pending.emplace_back([](IConnectionHandler& h) { h.OnEstablished(); });
        }
        void Fail(Network::ConnectionErrorCode code, std::string text) {
            pending.emplace_back([this, code, text = std::move(text)](IConnectionHandler& h) {
                hasSession = false;  // a failed session closes itself without a disconnect report
                h.OnError(code, text);
            });
        }
        void Receive(std::shared_ptr<google::protobuf::Message> message, LocalTime at) {
            pending.emplace_back([message = std::move(message), at](IConnectionHandler& h) { h.OnMessage(message, at); });
        }
    };

    explicit FakeConnection(std::shared_ptr<Script> script) : m_script(std::move(script)) {}

    void Bind(IConnectionHandler& handler) override { m_script->handler = &handler; }
    void Connect(const std::string& address, std::int32_t port) override {
        m_script->connects.emplace_back(address, port);
        m_script->hasSession = true;
    }
    void Disconnect() override {
        ++m_script->disconnects;
        if (!m_script->hasSession) return;
        m_script->hasSession = false;
        m_script->handler->OnDisconnect();
    }
    void Send(std::shared_ptr<const google::protobuf::Message> message) override {
        m_script->sent.push_back(std::move(message));
    }
    void Tick(const Network::NetworkTime&) override {
        ++m_script->ticks;
        while (!m_script->pending.empty()) {
            auto report = std::move(m_script->pending.front());
            m_script->pending.pop_front();
            report(*m_script->handler);
        }
    }
    void WakeUp(const Network::NetworkTime&) override { ++m_script->wakeUps; }

private:
    std::shared_ptr<Script> m_script;
};

}  // namespace BrisenKovald::Server
