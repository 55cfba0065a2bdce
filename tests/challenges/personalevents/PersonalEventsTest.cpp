// The personal event and its time bonus over the scripted link: the event's counts and timer,
// the time-bonus offer cycle and the prize notification.

#include <gtest/gtest.h>

#include <vector>

#include "challenges/personalevents/PersonalEventsManager.h"
#include "tests/challenges/ChallengeItemsFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Server::ItemOrBonus;
using Varko::PersonalEvents::PersonalEventsManager;

// Feeds scripted item lists to a PersonalEventsManager and checks what it reports, logs, queues
// and sends back. StartEvent declares the event and time-bonus types and delivers an optional
// first list, then Send and RemoveItem change the items while Bump lets queued pop-up actions run.
// The event is item 3 and the time bonuses are items 4 and 5, so ids in removals and expected
// actions refer to those records. Amounts go in as whole units and come out of the manager in
// thousandths.
constexpr std::int32_t kCoins = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins);
/// 5 coins (in thousands) packed.
constexpr std::int32_t kFiveCoins = (kCoins << 18) | 5;

class PersonalEventsTest : public ChallengeItemsTest {
protected:
    // An empty function means no first items, which is how the neutral-values test starts with
    // both types declared and no event.
    void StartEvent(const std::function<void(ItemList&)>& initial) {
        Start({TypeDescriptor(ItemType::personalEventChain, ItemClass::personalEvent),
               TypeDescriptor(ItemType::personalEventChainTimeBonus, ItemClass::personalEventTimeBonus)},
              initial);
    }
    // Builds the event as 4 of 10 Raid with a prize of 7 coins. The id is fixed at 3, so sending
    // it again updates the same event; only the ready bit and the duration vary between calls.
    static Items::Item& Event(ItemList& list, bool bit, std::int64_t duration) {
        auto& record = Record(list, 3, ItemType::personalEventChain);
        record.set_name("spring");
        record.set_num1(static_cast<std::int32_t>(BanditSlot::Raid));
        record.set_num3(4);
        record.set_num4(10);
        record.set_bit(bit);
        NamedInt(record, "type", kCoins);
        NamedInt(record, "num", 7);
        NamedLong(record, "timeTo", 2'000'000);
        NamedLong(record, "duration", duration);
        return record;
    }
    // The prize is one packed number: the item type above bit 18 and the amount in the low 18
    // bits, as kFiveCoins shows. The id is a parameter so that a second bonus can arrive as a
    // different item.
    static void TimeBonus(ItemList& list, std::int32_t id, std::int32_t prize) {
        auto& record = Record(list, id, ItemType::personalEventChainTimeBonus);
        record.set_num1(prize);
        NamedLong(record, "timeTo", 1'500'000);
        NamedLong(record, "duration", 600'000);
    }

    // As a member of the derived fixture it is built after the base fixture and destroyed before
    // it, so the objects it is given outlive it.
    PersonalEventsManager events{client, timers, &factory, queue};
};

TEST_F(PersonalEventsTest, NeutralValuesWithoutAnEvent) {
    StartEvent({});
    EXPECT_FALSE(events.HasPersonalEvent());
    EXPECT_EQ(events.CollectedItem(), BanditSlot::Attack);
    // The neutral goal is 1 and the neutral score 0, so a caller dividing score by goal gets 0 and
    // not a division by zero.
    EXPECT_EQ(events.NextLevelScores(), 1);
    EXPECT_EQ(events.Scores(), 0);
    EXPECT_TRUE(events.NextPrize().IsEmpty());
    EXPECT_FALSE(events.CanShowTimeBonusOffer());
    EXPECT_TRUE(events.TimeBonus().IsEmpty());
    events.Collect();
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(PersonalEventsTest, EventCountsTimerAndRemoval) {
    int updates = 0;
    // Subscribed before the first list goes out, so the event's creation counts as an update too.
    events.evPersonalEventUpdate().Subscribe([&] { ++updates; });
    StartEvent([](ItemList& list) { Event(list, false, 0); });
    EXPECT_TRUE(events.HasPersonalEvent());
    EXPECT_EQ(events.CollectedItem(), BanditSlot::Raid);
    EXPECT_EQ(events.Scores(), 4);
    EXPECT_EQ(events.NextPrize().Num(), 7'000);
    EXPECT_FALSE(events.TimeOrNull().has_value()) << "duration 0 is untimed";
    EXPECT_FALSE(timers.Contains("PersonalEvent"));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(Logged("PersonalEvent 'spring' [ 4/10 of Raid ] Next prize="));

    Send([](ItemList& list) { Event(list, true, 3'600'000); });
    EXPECT_EQ(events.Scores(), 10) << "a ready prize shows the count full, whatever num3 holds";
    EXPECT_TRUE(events.CanGetPrize());
    EXPECT_TRUE(timers.Contains("PersonalEvent"));
    EXPECT_TRUE(Logged(" Time limited"));
    events.Collect();
    // The action names the event's item id 3, with the Default choice.
    EXPECT_EQ(SentActions().back(), (SentAction{3, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Default), 0}));

    RemoveItem(3);
    EXPECT_FALSE(events.HasPersonalEvent());
    EXPECT_FALSE(timers.Contains("PersonalEvent"));
    // One update each for the creation, the second Send and the removal.
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(Logged("[PersonalEventsManager] [OnPersonalEventRemoved]"));
}

TEST_F(PersonalEventsTest, EachNewTimeBonusIsOfferedOnce) {
    StartEvent([](ItemList& list) {
        Event(list, false, 0);
        TimeBonus(list, 4, kFiveCoins);
    });
    EXPECT_TRUE(timers.Contains("PersonalEventTimeBonus"));
    EXPECT_TRUE(events.CanShowTimeBonusOffer());
    // The bonus item already exists and its timer runs, yet HasTimeBonus stays false until the
    // offer has been marked as shown.
    EXPECT_FALSE(events.HasTimeBonus());

    events.TryShowTimeBonusOffer();
    // Trying to show the offer only queues an action; the pop-up is logged after Bump.
    EXPECT_EQ(queue.Count(), 1U);
    Bump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowBanditBonusBarOfferPopup]"));
    // The offer window marks itself shown when it opens.
    events.SetTimeBonusOfferShown(true);
    EXPECT_FALSE(events.CanShowTimeBonusOffer());
    EXPECT_TRUE(events.HasTimeBonus());
    // The low bits of the packed prize hold 5, reported as 5'000.
    EXPECT_EQ(events.TimeBonus().ItemCount(), 5'000);

    RemoveItem(4);
    EXPECT_FALSE(events.HasTimeBonus());
    // A new item id brings the offer back although the shown mark was set for item 4.
    Send([](ItemList& list) { TimeBonus(list, 5, kFiveCoins); });
    EXPECT_TRUE(events.CanShowTimeBonusOffer()) << "a second time bonus is offered again";

    // A queued offer that no longer applies opens nothing.
    events.TryShowTimeBonusOffer();
    events.SetTimeBonusOfferShown(true);
    // The first offer already logged this same pop-up line, so the old entries must go or the
    // check below would find them.
    log.entries.clear();
    Bump();
    EXPECT_FALSE(Logged("[PopUpFactory] [ShowBanditBonusBarOfferPopup]"));
}

TEST_F(PersonalEventsTest, PrizeNotificationCarriesTheItemAndTheBonus) {
    StartEvent([](ItemList& list) { Event(list, true, 0); });
    std::vector<std::pair<ItemOrBonus, ItemOrBonus>> prizes;
    events.evPersEventPrizeRecieved().Subscribe([&](const ItemOrBonus& item, const ItemOrBonus& bonus) { prizes.emplace_back(item, bonus); });
    Send([](ItemList& list) {
        auto* n = list.add_notifies();
        n->set_notification_type(static_cast<std::int32_t>(NotificationType::PersonalEventBandit));
        // Here the item is the plain type and arg1 holds its amount, unlike the time bonus, which
        // packs both into one number.
        n->set_item(kCoins);
        n->set_arg1(3);
        n->set_arg3(0);
    });
    // Stops the test when no prize came, since the lines below index the vector.
    ASSERT_EQ(prizes.size(), 1U);
    EXPECT_EQ(prizes[0].first.ItemCount(), 3'000);
    EXPECT_TRUE(prizes[0].second.IsEmpty()) << "arg3 0: no bonus";
    EXPECT_TRUE(Logged("[PersonalEventsManager] [HandleNotification] NotificationType.PersonalEventBandit"));
}

}  // namespace
}  // namespace VarkoTest
