#pragma once
// A minigame's model over the scripted link: the log-in's descriptors and items, item lists
// frame by frame, and the item actions sent.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/items.pb.h"
#include "game/config.pb.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {

class MinigameItemsTest : public ServerClientTest {
protected:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    using ItemType = BrisenKovald::Enums::ItemType;
    using ItemClass = BrisenKovald::Enums::ItemClass;
    using SharedConfig = com::brisenkovald::game::protocol::MsgConfig::SharedConfig;

    /// Connected, with the descriptors and an initial list filled by `initial` (none: empty).
    void Start(std::initializer_list<TypeDescriptor> types, const std::function<void(ItemList&)>& initial = {}) {
        Connect();
        script->Receive(Descriptors(types), Now());
        auto message = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        message->mutable_items()->set_who(kWho);
        message->mutable_items()->set_game_time(1'000'000);
        message->mutable_items()->set_system_time(1'700'000'000'000);
        if (initial) initial(*message->mutable_items());
        script->Receive(message, Now());
        Frame();
    }

    void Send(const std::function<void(ItemList&)>& fill) {
        auto list = std::make_shared<ItemList>();
        list->set_who(kWho);
        if (stampList) stampList(*list);
        fill(*list);
        script->Receive(list, Now());
        Frame();
    }

    void SendShared(const std::function<void(SharedConfig&)>& fill, const std::string& clientConfig = "{}") {
        auto config = std::make_shared<SharedConfig>();
        config->set_client_config(clientConfig);
        fill(*config);
        script->Receive(config, Now());
        Frame();
    }

    /// A notification of `type` with the two values.
    void Notify(BrisenKovald::Enums::NotificationType type, std::int32_t arg1, std::int32_t item) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(type));
            n->set_arg1(arg1);
            n->set_item(item);
        });
    }

    struct SentAction {
        std::int32_t item;
        std::int32_t choice;
        std::int32_t arg1;
        bool operator==(const SentAction&) const = default;
    };
    /// The item actions sent so far (two frames take queued actions to the link).
    [[nodiscard]] std::vector<SentAction> SentActions() {
        Frame();
        Frame();
        std::vector<SentAction> actions;
        for (const auto& message : script->sent) {
            if (const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get())) {
                actions.push_back({action->item(), action->choice(), action->arg1()});
            }
        }
        return actions;
    }

    /// Runs on every list `Send` makes, before its filling (a fixture may stamp the clocks).
    std::function<void(ItemList&)> stampList;

    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& entry : log.entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace VarkoTest
