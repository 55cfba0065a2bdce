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
    /// The actors of the player's state, in the order the game context makes them.
    PlayerStateTest()
        : popUpQueue(counters),
          jackpot(client, nullptr, popUpQueue, nullptr, timers),
          player(counters, client, timers, jackpot, fieldItems, &shuffle, boxes) {}

    void Remove(std::int32_t id) {
        Send([id](ItemList& list) { list.add_deleted(id); });
    }

    /// The frames that take the actions queued now to the link: flushed at the end of the first,
    /// written at the second's tick.
    void DeliverActions() {
        Frame();
        Frame();
    }

    /// The item actions sent so far.
    [[nodiscard]] std::vector<SentAction> SentActions() const { return WrittenActions(); }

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
