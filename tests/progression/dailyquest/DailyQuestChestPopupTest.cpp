/*
 * Follows the quest's chest pop-up from opening to closing: rewards fly into their slots, Collect
 * sends the action for the quest item, and the rewards then fly on to the HUD before the window
 * goes away. The fixture starts the quest, places tagged HUD targets and records each counter
 * event, so a test can tell which rewards arrived and in what order. Time moves only through
 * Frame, Wait and Filled, and Collect is pressed after Filled because its button stays disabled
 * until then.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "progression/dailyquest/view/DailyQuestChestPopup.h"
#include "progression/dailyquest/view/DailyQuestChestView.h"
#include "progression/dailyquest/view/DailyQuestTemplates.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "tests/progression/dailyquest/QuestTestItems.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using Varko::DailyQuest::View::DailyQuestChestPopup;

// Goes through the packed integer form that quest records also use for their rewards, instead of
// filling in the fields directly.
ItemOrBonus Reward(ItemType type, std::int32_t count) { return ItemOrBonus::Unpack(Packed(type, count)); }

class DailyQuestChestPopupTest : public QuestTest {
protected:
    DailyQuestChestPopupTest() {
        StartQuest();
        // The HUD places of coins and energy; diamonds have none.
        for (const char* tag : {"Varko/UI/CoinsBar", "Varko/UI/BanditGlobalMap"}) {
            Engine::GameObject::Create(tag)->SetTag(tag);
        }
        effects.evSetCounter().Subscribe([this](ItemType type, std::int64_t, float) { counted.push_back(type); });
    }

    // The reference is good only while the window lives. Tests that look at the pop-up after it
    // may have closed keep it in an Engine::Ref, which then yields null.
    DailyQuestChestPopup& Open(std::vector<ItemOrBonus> rewards) {
        DailyQuestChestPopup* popup = quest.PopupFactory().ShowDailyQuestChestPopup(std::move(rewards), {100, 200});
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    /// Shown, the chest flown in and opened, the rewards in their slots.
    void Filled() { Wait(4.0); }

    // Item types in the order evSetCounter reported them. A reward without a place on the HUD
    // leaves no entry.
    std::vector<ItemType> counted;
};

TEST_F(DailyQuestChestPopupTest, RewardsFillTheSlotsThenFlyToTheHudInReverseAndTheWindowCloses) {
    // All three bits of the mask are set, one for each of the three tasks, and the quest is marked
    // complete, so Collect has an item to address.
    Send([](ItemList& list) { Quest(list, 3, 0b111, 2, true); });
    DailyQuestChestPopup& popup = Open({Reward(ItemType::coins, 1), Reward(ItemType::energy, 5), Reward(ItemType::coins, 3)});
    Frame();
    EXPECT_FALSE(popup.collectButton->Interactable()) << "until every reward is in its slot";
    Filled();
    EXPECT_TRUE(popup.chestView->Openness());
    EXPECT_TRUE(popup.collectButton->Interactable());
    popup.Collect();
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{kQuest, static_cast<std::int32_t>(ActionChoice::Collect), 0}}));
    Wait(4.0);
    EXPECT_EQ(counted, (std::vector<ItemType>{ItemType::coins, ItemType::energy, ItemType::coins})) << "the last slot first";
    EXPECT_EQ(quest.PopupFactory().DailyQuestPopupOrNull(), nullptr);
}

// Every carrier, to the slots and to the HUD, draws two above the pop-up's canvas: the rewards
// fly in front of the window they leave.
TEST_F(DailyQuestChestPopupTest, CarriersFlyAboveThePopUpsCanvas) {
    Send([](ItemList& list) { Quest(list, 3, 0b111, 2, true); });
    DailyQuestChestPopup& popup = Open({Reward(ItemType::coins, 1), Reward(ItemType::energy, 5)});
    // Held through a Ref because the Flights object disappears with the window, possibly in the
    // middle of the second watch.
    Engine::Ref<Engine::GameObject> flights(popup.GetGameObject().Find("Flights"));
    ASSERT_NE(flights.Get(), nullptr);
    const Engine::Canvas* canvas = popup.GetGameObject().GetComponentInParent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    std::vector<int> orders;
    // Samples the carriers on each frame, 120 times for 4 seconds, so one carrier adds many
    // entries to orders. The null check has to come before the children are read, since the frame
    // just run may have closed the window.
    const auto watch = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0); ++i) {
            Frame();
            if (flights.Get() == nullptr) return;
            for (Engine::GameObject* carrier : flights->Children()) {
                if (const auto* own = carrier->GetComponent<Engine::Canvas>()) orders.push_back(own->SortingOrder() - canvas->SortingOrder());
            }
        }
    };
    watch(4.0);
    ASSERT_FALSE(orders.empty()) << "carriers flew to the slots";
    // orders keeps growing over both phases. Remembering its size here is what proves that the
    // second watch saw carriers of its own.
    const std::size_t toSlots = orders.size();
    popup.Collect();
    watch(2.0);
    ASSERT_GT(orders.size(), toSlots) << "carriers flew to the HUD";
    for (const int above : orders) EXPECT_EQ(above, 2);
}

TEST_F(DailyQuestChestPopupTest, CollectWithoutTheQuestItemSendsNothingAndARewardWithoutAPlaceIsSkipped) {
    // No quest item has been sent, so Collect has nothing to address. The flight to the HUD and
    // the closing still take place.
    Engine::Ref<DailyQuestChestPopup> popup(&Open({Reward(ItemType::energy, 5), Reward(ItemType::diamonds, 2)}));
    Filled();
    popup->Collect();
    EXPECT_TRUE(SentActions().empty());
    Wait(4.0);
    EXPECT_EQ(counted, (std::vector<ItemType>{ItemType::energy})) << "diamonds have no place on the HUD";
    EXPECT_EQ(popup.Get(), nullptr) << "closed after the last carrier";
}

TEST_F(DailyQuestChestPopupTest, CloseWorksDuringTheFillButNotOnceTheCollectFlightHasBegun) {
    Engine::Ref<DailyQuestChestPopup> first(&Open({Reward(ItemType::coins, 1)}));
    // Half a second is well inside the fill, which Filled gives 4 seconds, so Close is tried here
    // while rewards are still on their way.
    Wait(0.5);
    first->Close();
    Wait(0.5);
    EXPECT_EQ(first.Get(), nullptr);

    Engine::Ref<DailyQuestChestPopup> second(&Open({Reward(ItemType::coins, 1), Reward(ItemType::coins, 2)}));
    Filled();
    second->Collect();
    Frame();
    // Makes sure the flight is really under way; otherwise the Close below would test the case
    // above a second time.
    ASSERT_TRUE(second->Collecting());
    second->Close();
    Wait(0.1);
    EXPECT_NE(second.Get(), nullptr) << "ignored during the flight";
    Wait(4.0);
    EXPECT_EQ(second.Get(), nullptr);
}

}  // namespace
}  // namespace VarkoTest
