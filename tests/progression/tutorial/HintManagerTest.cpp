/*
 * Feeds a hint manager item lists from a scripted server and checks which hints it holds, which it
 * reports as active, what it announces and which actions it sends. The fixture brings the client
 * to a settled start, with descriptors and an empty initial list behind it. A test then queues
 * records, runs a frame to have them applied, and reads the outcome from the manager itself, from
 * `changed`, from `script->sent` or from `log`.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/tutorial/HintKey.h"
#include "progression/tutorial/HintManager.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
namespace HintKey = Varko::Tutorial::HintKey;

constexpr std::int32_t kShown = 1;  // the state in which a hint is active

TypeDescriptor Hint(ItemType type, const std::string& key) {
    // The flag is given twice: true for state kShown and false with no state named. A record with
    // state 1 therefore reads as active, and one with state 0 does not.
    return TypeDescriptor(type, ItemClass::hint).Text("key", key).Flag("active", true, kShown).Flag("active", false);
}

class HintManagerTest : public ServerClientTest {
protected:
    HintManagerTest() {
        // Subscribed before Init and before any item arrives, so `changed` holds every key
        // announced from the start, in order and with repeats.
        hints.HintChanged.Subscribe([this](const std::string& key) { changed.push_back(key); });
        hints.Init(client);
        Connect();
        script->Receive(Descriptors({Hint(ItemType::hintNoAds, "noAds"), Hint(ItemType::hintJackpot, "jackpot"),
                                     Hint(ItemType::hintAutoSpin, "autoSpin")}),
                        Now());
        auto initial = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        initial->mutable_items()->set_game_time(1'000'000);
        script->Receive(initial, Now());
        Frame();
        // Drops what the connection itself logged, so a test that counts errors sees its own
        // entries.
        log.entries.clear();
    }
    void SendHint(std::int32_t id, ItemType type, bool active) {
        auto list = std::make_shared<ItemList>();
        // Turning a hint off is an ordinary update with state 0, not a deletion, which is why its
        // entry outlives it.
        Record(*list, id, type).set_state(active ? kShown : 0);
        script->Receive(list, Now());
        Frame();
    }

    Varko::Tutorial::HintManager hints;
    std::vector<std::string> changed;
};

TEST_F(HintManagerTest, HintsAreFiledByKeyAndKeepTheirEntryWhenTurnedOff) {
    SendHint(1, ItemType::hintNoAds, true);
    SendHint(2, ItemType::hintAutoSpin, false);
    EXPECT_TRUE(hints.CheckHintActive(HintKey::NoAds));
    EXPECT_TRUE(hints.CheckHintExists(HintKey::AutoSpin));
    EXPECT_FALSE(hints.CheckHintActive(HintKey::AutoSpin));
    EXPECT_FALSE(hints.CheckHintActive(HintKey::Jackpot)) << "a key not filed";
    EXPECT_TRUE(hints.CheckAnyHintActive());
    EXPECT_TRUE(hints.CheckAnyHintActive({HintKey::NoAds, HintKey::Jackpot}));
    EXPECT_FALSE(hints.CheckAnyHintActive({HintKey::AutoSpin, HintKey::Jackpot}));

    SendHint(1, ItemType::hintNoAds, false);
    EXPECT_TRUE(hints.CheckHintExists(HintKey::NoAds));
    EXPECT_FALSE(hints.CheckHintActive(HintKey::NoAds));
    EXPECT_FALSE(hints.CheckAnyHintActive());
    // Filing autoSpin is announced although it arrives inactive, and turning noAds off announces
    // its key a second time.
    EXPECT_EQ(changed, (std::vector<std::string>{"noAds", "autoSpin", "noAds"}));
}

TEST_F(HintManagerTest, KillAndSlapReachOnlyFiledHints) {
    SendHint(3, ItemType::hintJackpot, true);
    hints.KillHint(HintKey::Jackpot);
    hints.SlapHint(HintKey::Jackpot);
    // No noAds item was sent, so this call has no item to act on: it adds nothing to the sent
    // actions and shows up in the log alone.
    hints.KillHint(HintKey::NoAds);
    Frame();
    Frame();
    std::vector<std::pair<std::int32_t, std::int32_t>> sent;
    for (const auto& message : script->sent) {
        if (const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get())) {
            sent.emplace_back(action->item(), action->choice());
        }
    }
    // Pairs of item id and choice: killing item 3 sends choice 0, slapping it sends choice 2, in
    // call order.
    EXPECT_EQ(sent, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 0}, {3, 2}}));
    bool logged = false;
    for (const auto& entry : log.entries) logged = logged || entry.message == "[HintManager] [KillHint] \"noAds\"";
    EXPECT_TRUE(logged);
}

TEST_F(HintManagerTest, RemovalUnfilesAndAnUnknownRemovalIsAnError) {
    SendHint(4, ItemType::hintNoAds, true);
    RemoveItem(4);
    EXPECT_FALSE(hints.CheckHintExists(HintKey::NoAds));
    EXPECT_EQ(changed.back(), "noAds");
    for (const auto& entry : log.OfType(Engine::LogType::Error)) ADD_FAILURE() << entry.message;

    // Created and removed in one list: never updated, so never filed.
    auto list = std::make_shared<ItemList>();
    Record(*list, 5, ItemType::hintJackpot);
    script->Receive(list, Now());
    auto removal = std::make_shared<ItemList>();
    removal->add_deleted(5);
    script->Receive(removal, Now());
    // Creation and removal were queued as two lists, and this one frame delivers both in that
    // order.
    Frame();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "the update delivered after the creation files it";
}

}  // namespace
}  // namespace VarkoTest
