// The player's state in the composed client: the items of the log-in reach the player's data,
// its level and the personal jackpot that the game context built.

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "progression/level/LevelData.h"
#include "progression/level/LevelUpPopup.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/scene/SceneManager.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"
#include "services/ads/AdvRewardActors.h"
#include "slot/bonuses/BonusHolder.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/player/PlayerData.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

// Each test describes the items of the log-in in descriptors and initialItems, calls StartGame(),
// and runs frames until Started() holds, then reads the outcome through Context() and the log.
// This first one sends a single item list and checks that it spreads to the player, the counters,
// the jackpot, the bonuses, the hints and the tutorial. The LevelUpTest cases share a start in
// which the player's level is ahead of the committed one, and follow the level-up pop-up from
// request to collection.
TEST_F(GameTest, ResourcesLevelAndJackpotOfTheLogInReachThePlayersState) {
    descriptors = Descriptors({{ItemType::coins, ItemClass::coins},
                               {ItemType::energy, ItemClass::energy},
                               {ItemType::level, ItemClass::level},
                               {ItemType::toolRepair, ItemClass::toolRepair},
                               {ItemType::jackpotB2, ItemClass::jackpot},
                               {static_cast<ItemType>(200), ItemClass::bonus},
                               {ItemType::bootstrap, ItemClass::tutorial},
                               TypeDescriptor(ItemType::hintNoAds, ItemClass::hint).Text("key", "noAds").Flag("active", true)});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        // Coins travel in thousands in num3: the 7 here is read back below as 7000, from both the
        // player and the PlayerCoins counter.
        Record(list, 1, ItemType::coins).set_num3(7);
        Record(list, 2, ItemType::energy).set_num1(30);
        auto& level = Record(list, 3, ItemType::level);
        // num1 is the current level and num2 the committed one. Level 4 over a committed 3 leaves
        // a prize to take, which CanGetPrize() reports.
        level.set_num1(4);
        level.set_num2(3);
        level.add_nums(0);
        Record(list, 4, ItemType::toolRepair).set_num1(2);
        Record(list, 5, ItemType::jackpotB2).set_num1(55);
        // The descriptor list ties type 200 to ItemClass::bonus, so the kind of bonus comes from
        // num1 and not from the item type.
        auto& bonus = Record(list, 6, static_cast<ItemType>(200));
        bonus.set_num1(2);  // BanditCoinsFactor
        bonus.set_num2(1500);
        // The record carries no values: the "noAds" key and the active flag come from the type's
        // descriptor.
        Record(list, 7, ItemType::hintNoAds);
        Record(list, 8, ItemType::bootstrap).set_num1(1);
    };
    StartGame();
    // An assertion, because the checks below read a context that is only filled once the client
    // has started.
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();

    auto& player = Context().Player();
    EXPECT_EQ(player.Coins(), 7000);
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::PlayerCoins), 7000);
    EXPECT_EQ(player.Energy(), 30);
    EXPECT_TRUE(player.LevelInfo().CanGetPrize());
    EXPECT_EQ(player.ToolAmount(ItemType::toolRepair), 2);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::jackpotB2), 55) << "the jackpot's gold bars are mirrored";
    EXPECT_EQ(Context().JackpotController().NearestJackpotGold(), 55);
    EXPECT_TRUE(Context().BonusHolder().ContainsBonus(BrisenKovald::Enums::BonusType::BanditCoinsFactor));
    // The hint actor was registered after the consent step, before the log-in: the advertising
    // views read the hint through the context.
    EXPECT_TRUE(Context().IsHintActive("noAds"));
    Varko::Ads::AdvCoinsButtonInputs inputs;
    Context().FillLocationInputs(inputs);
    EXPECT_TRUE(inputs.hasRepairTool);
    EXPECT_EQ(inputs.repairToolAmount, 2);
    EXPECT_TRUE(Context().Tutorial().Active()) << "configured at start-up, the actor of the tutorial item";
    EXPECT_TRUE(Logged("[Tutorial] 0 steps configured"));
    EXPECT_FALSE(Logged("Unexpected ItemClass")) << Dump();
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

/// Packed reward: `n` energy.
std::int32_t PackedEnergy(std::int32_t n) { return (3 << 18) | n; }

class LevelUpTest : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so every case gets its own started client.
    // ASSERT_TRUE cannot be used in a constructor because it returns from the function, hence
    // EXPECT_TRUE, which lets the test body run even after a failed start.
    LevelUpTest() {
        descriptors = Descriptors({{ItemType::level, ItemClass::level}});
        initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            auto& level = Record(list, 3, ItemType::level);
            level.set_num1(6);
            level.set_num2(4);
            level.add_nums(0);
            // The item type sits above bit 18 and the count below it: 5 energy is (3 << 18) | 5 =
            // 786437. The log checked later counts this as one prize.
            level.add_nums(PackedEnergy(5));
        };
        StartGame();
        EXPECT_TRUE(RunUntil([this] { return Started(); })) << Dump();
        // Gives the counter a known value, so that the check for 0 after the prize is collected
        // does not depend on earlier runs.
        Context().GetCounters().SetValue(Varko::Core::CounterID::NumLevelUpPopups, 0);
    }

    [[nodiscard]] static Varko::Player::LevelUpPopup* PopupOrNull() {
        for (auto* object : Engine::SceneManager::RootObjects()) {
            // An object already marked for destruction counts as gone, so waiting for null ends
            // once the pop-up's root is asked to go.
            if (object->IsDestroyRequested()) continue;
            if (auto* popup = object->GetComponentInChildren<Varko::Player::LevelUpPopup>(true)) return popup;
        }
        return nullptr;
    }
};

TEST_F(LevelUpTest, TwoRequestsQueueOnePopUpThatNamesTheLevelWhosePrizeIsTaken) {
    std::vector<bool> answers;
    auto& director = Context().Director();
    // Whichever asks first (the map's level panel may have asked already) queues the one pop-up;
    // every later request is a duplicate, answered "not shown" at once.
    const bool first = director.TryShowLevelUpPopup([&](bool shown) { answers.push_back(shown); });
    EXPECT_FALSE(director.TryShowLevelUpPopup([&](bool shown) { answers.push_back(shown); }));
    EXPECT_TRUE(Logged("[GameDirector] [TryShowLevelUpPopup] Level Up Popup duplicated"));
    // A queued request is not answered yet. If the first call queued the pop-up, only the second
    // has answered, giving {false}; if both were duplicates, the list is {false, false}.
    EXPECT_EQ(answers, (first ? std::vector<bool>{false} : std::vector<bool>{false, false}));
    ASSERT_TRUE(RunUntil([] { return PopupOrNull() != nullptr; })) << Dump();
    EXPECT_EQ(CountLogged("[PopUpFactory] [ShowLevelUpPopup]"), 1u);
    EXPECT_TRUE(Logged("Show LevelUp. CommittedLevel=4. CurrentLevel=6. PrizeCount=1"));

    Varko::Player::LevelUpPopup* popup = PopupOrNull();
    Frame();
    // Stays "none" if the label has no "level" item, which tells a missing value from a wrong one.
    std::string levelText = "none";
    for (const auto& item : popup->levelTextFormat.Get()->GetFormatItems()) {
        if (item.id == "level") levelText = item.strval;
    }
    EXPECT_EQ(levelText, "5") << "committed 4: the prize of level 5";
    // Must hold before the next line dereferences the pack.
    ASSERT_NE(popup->rewardView.Get()->Pack(), nullptr);
    EXPECT_EQ(popup->rewardView.Get()->Pack()->size(), 1u);
    EXPECT_FALSE(popup->noRewardLabel.Get()->ActiveSelf());
    EXPECT_TRUE(Context().EffectSystem().BarUpdateBlocked()) << "the bars wait behind the pop-up";

    popup->Collect();
    ASSERT_TRUE(RunUntil([] { return PopupOrNull() == nullptr; })) << Dump();
    // The request that queued the pop-up gets its true only now, after the duplicate's false. If
    // another caller queued it, neither callback hears more.
    EXPECT_EQ(answers, (first ? std::vector<bool>{false, true} : std::vector<bool>{false, false}));
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumLevelUpPopups), 0);
    EXPECT_FALSE(Context().EffectSystem().BarUpdateBlocked());
}

TEST_F(LevelUpTest, WithoutAPrizeNothingIsQueuedOrOpened) {
    // The null event is refused although this player has a prize waiting: Show() goes by the event
    // it is handed, returns false and logs the reason.
    EXPECT_FALSE(Varko::Player::LevelUpPopup::Show(Context().PopUpFactory(), nullptr, {}));
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowLevelUpPopup] There is no level up event"));
    EXPECT_EQ(PopupOrNull(), nullptr);
}

}  // namespace
}  // namespace VarkoTest
