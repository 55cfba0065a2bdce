#pragma once
// The player's state over the scripted link: the personal jackpot and the player's data with
// stand-ins for the field items, the shuffle and the reward boxes, stepped frame by frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/IFieldItemManager.h"
#include "core/features/IShuffleController.h"
#include "core/features/IVarkoBoxController.h"
#include "core/timers/Timers.h"
#include "game/config.pb.h"
#include "progression/level/LevelData.h"
#include "progression/player/PlayerData.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {

struct FakeFieldItems final : Varko::Features::IFieldItemManager {
    std::int64_t cards = 0;
    [[nodiscard]] std::int64_t GetNumberOfAllCards() const override { return cards; }
};

struct FakeShuffle final : Varko::Features::IShuffleController {
    std::int32_t chips[3] = {0, 0, 0};
    [[nodiscard]] std::int32_t StockedChips1() const override { return chips[0]; }
    [[nodiscard]] std::int32_t StockedChips2() const override { return chips[1]; }
    [[nodiscard]] std::int32_t StockedChips3() const override { return chips[2]; }
    [[nodiscard]] bool IsFeatureAvailable() const override { return false; }
};

struct FakeVarkoBoxes final : Varko::Features::IVarkoBoxController {
    [[nodiscard]] std::int32_t AvailableBoxCount() const override { return 0; }
};

class PlayerStateTest : public ServerClientTest {
protected:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    using ItemType = BrisenKovald::Enums::ItemType;
    using ItemClass = BrisenKovald::Enums::ItemClass;

    /// The actors of the player's state, in the order the game context makes them.
    PlayerStateTest()
        : popUpQueue(counters),
          jackpot(client, nullptr, popUpQueue, nullptr, timers),
          player(counters, client, timers, jackpot, fieldItems, &shuffle, boxes) {}

    /// Connected, with the initial list holding `initial` (none: empty).
    void Start(std::initializer_list<TypeDescriptor> types, const std::function<void(ItemList&)>& initial = {}) {
        Connect();
        script->Receive(Descriptors(types), Now());
        auto message = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        message->mutable_items()->set_who(kWho);
        message->mutable_items()->set_game_time(1'000'000);
        if (initial) initial(*message->mutable_items());
        script->Receive(message, Now());
        Frame();
    }

    /// One item list, delivered in the next frame.
    void Send(const std::function<void(ItemList&)>& fill) {
        auto list = std::make_shared<ItemList>();
        list->set_who(kWho);
        fill(*list);
        script->Receive(list, Now());
        Frame();
    }

    void Remove(std::int32_t id) {
        Send([id](ItemList& list) { list.add_deleted(id); });
    }

    /// The frames that take the actions queued now to the link: flushed at the end of the first,
    /// written at the second's tick.
    void DeliverActions() {
        Frame();
        Frame();
    }

    /// The item actions sent so far: (item id, choice, first argument).
    struct SentAction {
        std::int32_t item;
        std::int32_t choice;
        std::int32_t arg1;
        bool operator==(const SentAction&) const = default;
    };
    [[nodiscard]] std::vector<SentAction> SentActions() const {
        std::vector<SentAction> actions;
        for (const auto& message : script->sent) {
            if (const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get())) {
                actions.push_back({action->item(), action->choice(), action->arg1()});
            }
        }
        return actions;
    }

    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& entry : log.entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Varko::Core::Counters counters;
    Varko::Core::Timers timers;
    Varko::Core::ActionQueue popUpQueue;
    FakeFieldItems fieldItems;
    FakeShuffle shuffle;
    FakeVarkoBoxes boxes;
    Varko::Jackpot::PersonalJackpot jackpot;
    Varko::Player::PlayerData player;
};

}  // namespace VarkoTest
