// The parrot game's model over the scripted link: a game met at start-up, the timings and the
// rewards.

#include <gtest/gtest.h>

#include <vector>

#include "minigames/parrot/ParrotController.h"
#include "tests/support/client/ItemsFixture.h"

namespace VarkoTest {
namespace {

using Varko::Parrot::ParrotClientConfig;
using Varko::Parrot::ParrotController;

// Runs the controller without a window. The flag stands for the client having started and is read
// at the time of the call, so a test can flip it halfway through.
class ParrotModelTest : public MinigameItemsTest {
protected:
    bool started = false;
    ParrotController parrot{client, nullptr, [this] { return started; }};
};

TEST_F(ParrotModelTest, AGameMetAtStartUpIsEndedWithoutAWindow) {
    // num1 carries the number of steps. Because the start-up is not over, the game is marked read
    // instead of being shown.
    Start({TypeDescriptor(ItemType::parrot, ItemClass::parrot)}, [](ItemList& list) { Record(list, 3, ItemType::parrot).set_num1(5); });
    EXPECT_TRUE(parrot.IsActive());
    EXPECT_EQ(parrot.NumberOfSteps(), 5);
    EXPECT_FALSE(Logged("[PopUpFactory] [ShowParrot]"));
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{3, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead), 0}}));

    // After the start a new game asks for the window (none in this client: a warning).
    started = true;
    // The old record goes first, so that id 4 arrives as a new game and not as a change to the
    // running one.
    RemoveItem(3);
    EXPECT_FALSE(parrot.IsActive());
    Send([](ItemList& list) {
        auto& record = Record(list, 4, ItemType::parrot);
        record.set_num1(5);
        record.set_num2(2);
    });
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowParrot]"));
    EXPECT_EQ(parrot.UsedSteps(), 2);
    parrot.Collect(3);
    EXPECT_EQ(SentActions().back(), (SentAction{4, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect), 3}));
}

TEST_F(ParrotModelTest, TimingsAndRewards) {
    Start({TypeDescriptor(ItemType::parrot, ItemClass::parrot)});
    EXPECT_EQ(parrot.Config().maxInterval, 2000) << "defaults before any configuration";
    // The JSON names two of the timings; the others must survive the merge unchanged.
    SendShared([](SharedConfig&) {}, R"({"parrot": {"minInterval": 300, "maxLifetime": 900}})");
    EXPECT_EQ(parrot.Config().minInterval, 300);
    EXPECT_EQ(parrot.Config().maxLifetime, 900);
    EXPECT_EQ(parrot.Config().minLifetime, 500) << "a missing key keeps its default";

    std::vector<std::int32_t> rewarded;
    parrot.EvRewarded.Subscribe([&](std::int32_t index, const auto&) { rewarded.push_back(index); });
    // The reward is packed into one number: the item type from bit 18 upwards, the amount 5 in the
    // bits below. The 4 is the parrot's index.
    Notify(BrisenKovald::Enums::NotificationType::ParrotResult, 4, (static_cast<std::int32_t>(ItemType::coins) << 18) | 5);
    EXPECT_EQ(rewarded, std::vector<std::int32_t>{4});
    EXPECT_TRUE(Logged("ParrotController parrotIndex 4 => "));
}

TEST(ParrotDraw, ARangeWithoutRoomGivesItsLowerBound) {
    EXPECT_EQ(ParrotClientConfig::Draw(200, 2000, 0.0), 200);
    // 200 + 1800 × 0.9999999 is just under 2000 and is cut to 1999, so the upper bound is not
    // reached. Equal or reversed bounds leave no room and give the lower one.
    EXPECT_EQ(ParrotClientConfig::Draw(200, 2000, 0.9999999), 1999);
    EXPECT_EQ(ParrotClientConfig::Draw(500, 500, 0.5), 500);
    EXPECT_EQ(ParrotClientConfig::Draw(900, 100, 0.5), 900);
}

}  // namespace
}  // namespace VarkoTest
