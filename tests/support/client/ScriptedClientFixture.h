#pragma once
// A server client on a scripted link over the fixture's own clock, and what the test has the
// server say on it: the connection, the log-in's descriptors and initial list, item lists and
// shared configurations; then the item actions the client wrote and the lines it logged.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "game/config.pb.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "server/protocol/Enums.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {

/// `Base` is the fixture the test steps its frames with; it has the manual `clock` the client
/// reads and the `log` recorder. Each message the server sends is followed by
/// `TakeServerMessages`: the fixture's own frame (or its tick alone, without a scene).
template <typename Base>
class ScriptedClientFixture : public Base {
protected:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    using ItemType = BrisenKovald::Enums::ItemType;
    using ItemClass = BrisenKovald::Enums::ItemClass;
    using SharedConfig = com::brisenkovald::game::protocol::MsgConfig::SharedConfig;
    /// The player the server's lists are addressed to.
    static constexpr std::int64_t kWho = 4242;

    ScriptedClientFixture()
        : script(std::make_shared<BrisenKovald::Server::FakeConnection::Script>()),
          client(std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
                 this->clock) {}

    /// How the client takes what the server just sent.
    virtual void TakeServerMessages() = 0;

    /// The link's messages reach the client's actors now, without a frame of the scene.
    void Tick() {
        client.Tick();
        client.FlushCommandBuffer();
    }

    /// The instant the client reads from the clock now.
    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        return BrisenKovald::Server::FromWallTicks(this->clock->UtcTicks() + this->clock->LocalOffsetTicks());
    }

    void Connect() {
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        TakeServerMessages();
    }

    /// Connected, with the descriptors of `types` and the initial list (at game time 1,000,000)
    /// filled by `initial` (none: empty).
    void Start(std::initializer_list<TypeDescriptor> types, const std::function<void(ItemList&)>& initial = {}) {
        Connect();
        script->Receive(Descriptors(types), Now());
        auto message = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        message->mutable_items()->set_who(kWho);
        message->mutable_items()->set_game_time(1'000'000);
        if (initial) initial(*message->mutable_items());
        script->Receive(message, Now());
        TakeServerMessages();
    }

    /// One item list.
    void Send(const std::function<void(ItemList&)>& fill) {
        auto list = std::make_shared<ItemList>();
        list->set_who(kWho);
        fill(*list);
        script->Receive(list, Now());
        TakeServerMessages();
    }

    void SendShared(const std::function<void(SharedConfig&)>& fill, const std::string& clientConfig = "{}") {
        auto config = std::make_shared<SharedConfig>();
        config->set_client_config(clientConfig);
        fill(*config);
        script->Receive(config, Now());
        TakeServerMessages();
    }

    /// An item action the client wrote: (item id, choice, first argument).
    struct SentAction {
        std::int32_t item;
        std::int32_t choice;
        std::int32_t arg1;
        bool operator==(const SentAction&) const = default;
    };
    /// The item actions written to the link so far (queued ones take frames to get there).
    [[nodiscard]] std::vector<SentAction> WrittenActions() const {
        std::vector<SentAction> actions;
        for (const auto& message : script->sent) {
            if (const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get())) {
                actions.push_back({action->item(), action->choice(), action->arg1()});
            }
        }
        return actions;
    }

    [[nodiscard]] bool Logged(const std::string& part) const { return LoggedTimes(part) > 0; }
    [[nodiscard]] int LoggedTimes(const std::string& part) const {
        int n = 0;
        for (const auto& entry : this->log.entries) n += entry.message.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script;
    Varko::Client::ServerClient client;
};

}  // namespace VarkoTest
