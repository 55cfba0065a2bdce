// The cards wheel's model over the scripted link: sectors, sizes, the win and the actions.

#include <gtest/gtest.h>

#include <vector>

#include "core/timers/Timers.h"
#include "minigames/cardswheel/CardsWheelActor.h"
#include "server/items/ItemUnit.h"
#include "tests/support/client/ItemsFixture.h"

namespace VarkoTest {
namespace {

using Varko::CardsWheel::CardsWheelActor;

// Puts the type above bit 18 and the amount below it, so 3 of type t is t * 262144 + 3. Nothing is
// masked: an amount outside 0 to 262143 would spill into the type bits.
std::int32_t Packed(BrisenKovald::Enums::ItemType type, std::int32_t num) { return (static_cast<std::int32_t>(type) << 18) | num; }

class CardsWheelModelTest : public MinigameItemsTest {
protected:
    // The actor is a member, so it is already attached to the client when the descriptor arrives.
    CardsWheelModelTest() { Start({TypeDescriptor(ItemType::cardsWheel, ItemClass::cardsWheel)}); }

    // Writes the wheel as item 5: the bit marks a free spin, num1 is a fixed cost of 3 diamonds,
    // num2 the adverts, and nums the sectors, whose position in the list is their index.
    void SendWheel(std::initializer_list<std::int32_t> sectors, bool free = false, std::int32_t adverts = 0) {
        Send([&](ItemList& list) {
            auto& record = Record(list, 5, ItemType::cardsWheel);
            record.set_bit(free);
            record.set_num1(Packed(ItemType::diamonds, 3));
            record.set_num2(adverts);
            for (const std::int32_t sector : sectors) record.add_nums(sector);
        });
    }

    // Declared before the actor, which is given it, and therefore destroyed after it.
    Varko::Core::Timers timers;
    CardsWheelActor actor{client, timers};
};

// Coins run from 100 to 300, so 200 gives (200 - 100) / (300 - 100) = 0.5. The range is kept per
// type: if the cards' 5 counted as the minimum, 200 would give about 0.66.
TEST_F(CardsWheelModelTest, SectorSizesSpanEachTypesAmounts) {
    const std::int32_t cards = static_cast<std::int32_t>(ItemType::cards);
    SendWheel({Packed(ItemType::coins, 100), Packed(ItemType::cards, 5), Packed(ItemType::coins, 300),
               Packed(ItemType::cards, 5), Packed(ItemType::coins, 200)});
    const auto* roulette = actor.GetRoulette();
    ASSERT_NE(roulette, nullptr);
    ASSERT_EQ(roulette->Count(), 5);
    const auto coin = [&](std::int32_t sector) { return roulette->GetSectorSize(sector); };
    EXPECT_FLOAT_EQ(coin(0), 0.0F);
    EXPECT_FLOAT_EQ(coin(2), 1.0F);
    EXPECT_FLOAT_EQ(coin(4), 0.5F);
    // Equal smallest and largest amounts: full size, no division by zero.
    EXPECT_FLOAT_EQ(roulette->GetSectorSize(1), 1.0F) << cards;
    EXPECT_FLOAT_EQ(roulette->GetSectorSize(3), 1.0F);
    // Indexes on either side of the list answer full size instead of reading past it; the indexing
    // operator answers null for the same case.
    EXPECT_FLOAT_EQ(roulette->GetSectorSize(-1), 1.0F);
    EXPECT_FLOAT_EQ(roulette->GetSectorSize(5), 1.0F);
    EXPECT_EQ(actor.Cost().PackedType(), static_cast<std::int32_t>(ItemType::diamonds));
    EXPECT_EQ((*roulette)[5], nullptr);
}

TEST_F(CardsWheelModelTest, EveryUpdateBuildsARouletteAndWinsPassUnchanged) {
    int updates = 0;
    actor.UpdateEvent.Subscribe([&] { ++updates; });
    SendWheel({Packed(ItemType::coins, 100)});
    SendWheel({Packed(ItemType::coins, 100)}, true);  // only the bit changed
    // The sectors are the same in both sends, so the second event shows that an update is not
    // skipped for an unchanged list.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(actor.CanRoll());
    EXPECT_FALSE(actor.WaitAd());

    std::vector<std::int32_t> wins;
    actor.WinSectorChangedEvent.Subscribe([&](std::int32_t sector, const auto&) { wins.push_back(sector); });
    // The roulette has one sector, so 7 is no valid index. The actor does not check it, which
    // leaves views to cope with a sector they cannot find.
    Notify(BrisenKovald::Enums::NotificationType::CardsWheel, 7, Packed(ItemType::coins, 100));
    Notify(BrisenKovald::Enums::NotificationType::VarkoWheel, 1, 0);  // another wheel's
    EXPECT_EQ(wins, std::vector<std::int32_t>{7}) << "outside the list, still passed on";
    EXPECT_TRUE(Logged("CardsWheel sector 7 => "));

    actor.Roll();
    actor.AdWatched();
    using Choice = BrisenKovald::Enums::ActionChoice;
    // Both requests carry the wheel's item id, 5, and appear in the order they were called.
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{5, static_cast<std::int32_t>(Choice::BuyAndActivate), 0},
                                                      {5, static_cast<std::int32_t>(Choice::Watched), 0}}));
    // Once the item is gone both costs read as 0 but the roulette pointer stays, so validity has
    // to be asked of the aspect and not judged from the roulette.
    RemoveItem(5);
    EXPECT_FALSE(actor.IsValidAspect());
    EXPECT_NE(actor.GetRoulette(), nullptr) << "the record outlives the item";
    EXPECT_EQ(actor.Cost().PackedType(), 0);
    EXPECT_EQ(actor.AdvCost(), 0);
}

}  // namespace
}  // namespace VarkoTest
