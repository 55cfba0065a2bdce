// The views the code-built templates place, found in the running client and driven there: the
// map's HUD (the shield button and the towns' shield badges, the contract badges, the reward
// boxes' counter and badge, the competition's panel, the leaderboard button), the shop window's
// reward-box page and the challenge location's competition panel.

#include <gtest/gtest.h>

#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "challenges/competition/view/CompetitionWidget.h"
#include "challenges/competition/view/CompetitionWindows.h"
#include "challenges/leaderboard/view/NavigateToLeaderboard.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/config.pb.h"
#include "hud/navigation/NavigationManager.h"
#include "widgets/navigation/NavigateToCompetitionTop.h"
#include "locations/model/EnableShieldWindow.h"
#include "locations/model/LocationShieldButton.h"
#include "locations/model/LocationShieldView.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkobox/VarkoBoxCounter.h"
#include "minigames/varkobox/VarkoBoxNotification.h"
#include "minigames/varkobox/VarkoBoxWidget.h"
#include "peers/items/StateFlags.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ConsumableItemView.h"
#include "progression/profiles/ProfileForm.h"
#include "shop/contracts/ContractOfferBadgePanel.h"
#include "shop/contracts/ContractOfferBadgeView.h"
#include "shop/contracts/ContractOfferPopup.h"
#include "shop/piggybank/view/PiggyBankWidget.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/TabView.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;
namespace Items = com::brisenkovald::core::protocol::MsgItems;

// Brings the client to the map with a known set of items, then finds the placed views by their
// path in the scene and presses their buttons. A press is followed through to the action the peer
// receives; the test then answers as the server would and waits for the views to change. The ids
// here are shared by the start and the tests, because an answer updates an item by sending a
// record with the same id. The last test starts the client itself, since its window has to come up
// during the start.
constexpr std::int32_t kWorldShield = 4;
constexpr std::int32_t kBox = 11;
constexpr std::int32_t kDiamonds = 6;

// Holds the common start and two small lookups. StartOnTheMap returns void because gtest allows
// its ASSERT macros only in functions that return nothing.
class PlacedViewsWiringTest : public GameTest {
protected:
    /// Starts on the map with one location, a world shield offer priced in one shield tool (the
    /// player has two), 25 diamonds and two regular reward boxes.
    void StartOnTheMap() {
        // The location and the world shield send state flags in these tests, so their descriptors
        // describe them. The tool, the diamonds and the boxes send counts and do without.
        TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
        StateFlags::Describe(location.desc);
        TypeDescriptor world(ItemType::worldShield, ItemClass::worldShield);
        StateFlags::Describe(world.desc);
        descriptors = Descriptors({location, world, {ItemType::toolLocationShield, ItemClass::toolLocationShield},
                                   {ItemType::diamonds, ItemClass::diamonds},
                                   TypeDescriptor(ItemType::varkoBoxRegular, ItemClass::varkoBox).Resource("style", "varko_box_regular_earnable")});
        // This runs later, during the log-in, so it captures nothing and uses only constants.
        initialItems = [](Items::ItemList& list) {
            Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.active = true}.State());
            // The shield is sent without a state, so it is on offer but not running. Its price of
            // one tool is within the two the player has, which is what lights the button's
            // attention sign.
            auto& shield = Record(list, kWorldShield, ItemType::worldShield);
            NamedInt(shield, "priceType", static_cast<std::int32_t>(ItemType::toolLocationShield));
            NamedInt(shield, "priceNum", 1);
            shield.set_num3(86'400'000);
            Record(list, 5, ItemType::toolLocationShield).set_num1(2);
            Record(list, kDiamonds, ItemType::diamonds).set_num1(25);
            Record(list, kBox, ItemType::varkoBoxRegular).set_num1(2);
        };
        StartGame();
        // The location names come with the log-in's items, before the map is shown: the towns
        // know their locations.
        ASSERT_TRUE(RunUntil([&] { return !logIns.empty(); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.add_locations("Harbour");
        peer->Send(shared);
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        auto& navigation = Context().NavigationManager();
        // Opening a window is a navigation too, so the tests begin only when no navigation is
        // under way and the map is the single content on the stack.
        ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
        Frame();
    }

    /// The first live window content T in the scene, or null.
    template <typename T>
    [[nodiscard]] static T* Window() {
        return FindLive<T>();
    }

    // Looks at every action sent so far, not just the newest, so it tells that an action has
    // happened but not when. Both the item and the choice must match.
    [[nodiscard]] bool SentAction(std::int32_t item, BrisenKovald::Enums::ActionChoice choice) const {
        for (const auto* action : Actions()) {
            if (action->item() == item && action->choice() == static_cast<std::int32_t>(choice)) return true;
        }
        return false;
    }
};

// Follows the shield from the offer to the running state: the HUD button opens the window, its
// green button sends the purchase, and the peer's answer makes the town's badge and the button's
// timer appear.
TEST_F(PlacedViewsWiringTest, TheHudsShieldButtonOpensTheActivationWindowWhoseButtonBuysTheWorldShield) {
    StartOnTheMap();
    auto* button = OnTop<Varko::Locations::LocationShieldButton>("HUD/ButtonShields");
    ASSERT_NE(button, nullptr) << Dump();
    auto* animator = button->GetGameObject().GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetBool("Enabled"));
    EXPECT_TRUE(animator->GetBool("Attention")) << "an offer priced in tools the player has";
    Engine::GameObject* timer = button->GetGameObject().Find("Timer");
    EXPECT_TRUE(GroupHidden(timer)) << "no world shield runs: no time left to show";

    // Each town carries its shield badge, bound to its location.
    auto* badge = OnTop<Varko::Locations::LocationShieldView>("MapContainer/TownsSlice/Towns/Harbour/Shield");
    ASSERT_NE(badge, nullptr) << Dump();
    // Harbour is the first and only name in the shared config, so its id is 0.
    EXPECT_EQ(badge->LocationId(), 0);
    EXPECT_TRUE(GroupHidden(&badge->GetGameObject())) << "no shield runs yet";
    // The town under it is drawn in its state's colour.
    auto* town = badge->GetGameObject().Parent()->GetComponent<Engine::Animator>();
    // The colour depends on the town's state, and any of the four will do here. The wait is needed
    // because the animator may take some frames to reach one of them.
    ASSERT_TRUE(RunUntil([&] {
        const auto state = town->GetCurrentAnimatorStateInfo(0);
        return state.IsName("Red") || state.IsName("Green") || state.IsName("Yellow") || state.IsName("Lock");
    })) << Dump();

    ASSERT_TRUE(button->GetGameObject().GetComponent<Engine::Button>()->Click());
    Varko::Locations::EnableShieldWindow* window = nullptr;
    // The condition stores the window as it looks for it, so the pointer is set once the wait
    // succeeds. The wait goes on for as long as the search gives null.
    ASSERT_TRUE(RunUntil([&] { return (window = Window<Varko::Locations::EnableShieldWindow>()) != nullptr; })) << Dump();
    Engine::GameObject* green = window->GetGameObject().Find("ButtonGreen");
    ASSERT_NE(green, nullptr);
    // The click itself is the condition: it gives false while the window can't take a press yet
    // and is tried again. The wait ends at the first accepted click, so the purchase is pressed
    // once.
    ASSERT_TRUE(RunUntil([&] { return green->GetComponent<Engine::Button>()->Click(); })) << "the window takes the press once shown";
    ASSERT_TRUE(RunUntil([&] { return SentAction(kWorldShield, BrisenKovald::Enums::ActionChoice::BuyAndActivate); })) << Dump();

    // The world shield runs: the badge of an enterable town shows it.
    Items::ItemList running;
    // Uses the offer's id, so this updates the shield the client already knows instead of adding a
    // second one. The active flag is what starts it.
    auto& shield = Record(running, kWorldShield, ItemType::worldShield);
    shield.set_state(StateFlags{.active = true}.State());
    peer->Send(running);
    // The animator's flag is set first and the badge fades in after it, so the two are waited for
    // one after the other.
    ASSERT_TRUE(RunUntil([&] { return badge->GetGameObject().GetComponent<Engine::Animator>()->GetBool("ShieldActive"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return GroupShown(&badge->GetGameObject()); })) << Dump();
    EXPECT_TRUE(RunUntil([&] { return GroupShown(timer); })) << "the button shows the running world shield's time left" << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// Follows one box from the HUD to the shop and back: the badge opens the shop at the box page, the
// widget there asks for a box to be opened, and the peer's answer lowers the HUD's counter from 2
// to 1.
TEST_F(PlacedViewsWiringTest, TheBoxBadgeOpensTheShopsBoxPageWhoseWidgetOpensABoxAndTheCounterFalls) {
    StartOnTheMap();
    auto* counter = OnTop<Varko::VarkoBox::VarkoBoxCounter>("HUD/VarkoBoxCounter");
    ASSERT_NE(counter, nullptr) << Dump();
    ASSERT_TRUE(RunUntil([&] { return counter->counterText->Text() == "2"; })) << Dump();
    EXPECT_TRUE(counter->counter->ActiveSelf());
    auto* badge = OnTop<Varko::VarkoBox::VarkoBoxNotification>("HUD/VarkoBoxNotification");
    ASSERT_NE(badge, nullptr);

    int seen = 0;
    // Subscribed before the click, so that an update made while the shop opens is counted too.
    const Engine::SubscriptionId probe = Context().VarkoBox().EvNotificationUpdated.Subscribe([&] { ++seen; });
    ASSERT_TRUE(badge->GetGameObject().GetComponent<Engine::Button>()->Click());
    Varko::Shop::ShopPopup* shop = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (shop = Window<Varko::Shop::ShopPopup>()) != nullptr; })) << Dump();
    EXPECT_EQ(shop->ActivePageType(), Varko::Features::ShopPageType::VarkoBox);
    // The strip scrolls to the page and its tab is selected, the others not.
    const auto selected = [&](Varko::Features::ShopPageType page) {
        for (std::size_t i = 0; i < shop->pageTabs.size(); ++i) {
            const bool on = shop->pageTabs[i]->GetComponent<Varko::Shop::TabView>()->Selected();
            if (on != (static_cast<std::int32_t>(i) == static_cast<std::int32_t>(page))) return false;
        }
        return true;
    };
    ASSERT_TRUE(RunUntil([&] { return selected(Varko::Features::ShopPageType::VarkoBox); })) << Dump();
    // At least one and not exactly one, because the number of updates isn't fixed while the shop
    // opens.
    EXPECT_GE(seen, 1) << "the window marks the boxes as seen";
    // The handler holds a reference to the local counter, so it must not outlive this test.
    Context().VarkoBox().EvNotificationUpdated.Unsubscribe(probe);

    Engine::GameObject* page = shop->GetPageObjectOrNull(static_cast<std::int32_t>(Varko::Features::ShopPageType::VarkoBox));
    ASSERT_NE(page, nullptr);
    auto* widget = page->GetComponentInChildren<Varko::VarkoBox::VarkoBoxWidget>();
    ASSERT_NE(widget, nullptr) << "the page's widget of a box the player has";
    // Boxes are looked up by style, and this is the style that the start gave the regular box's
    // descriptor.
    EXPECT_EQ(widget->Box(), Context().VarkoBox().GetEntry("varko_box_regular_earnable"));
    ASSERT_TRUE(RunUntil([&] { return widget->openButton->ActiveSelf(); })) << Dump();
    // The button can be active before the shop takes input, so the click is repeated until it is
    // accepted.
    ASSERT_TRUE(RunUntil([&] { return widget->openButton->GetComponent<Engine::Button>()->Click(); })) << "the shop takes the press once shown";
    ASSERT_TRUE(RunUntil([&] { return SentAction(kBox, BrisenKovald::Enums::ActionChoice::Activate); })) << Dump();

    // The server opens one: the widget shows it and the HUD's counter falls.
    Items::ItemList opened;
    // The record carries the number of boxes left, not a change: 1 replaces the earlier 2.
    Record(opened, kBox, ItemType::varkoBoxRegular).set_num1(1);
    auto* notify = opened.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::VarkoBoxOpened));
    notify->set_item(kBox);
    notify->set_arg1(static_cast<std::int32_t>(ItemType::coins));
    peer->Send(opened);
    ASSERT_TRUE(RunUntil([&] { return widget->CurrentState() == Varko::VarkoBox::VarkoBoxWidget::State::Opened; })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return counter->counterText->Text() == "1"; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The box widget's diamond counter on the shop's page: a box that pays diamonds holds them back
// there while it is open (the player's count has them already), and closing it shows them.
TEST_F(PlacedViewsWiringTest, AnOpenedBoxHoldsItsDiamondsBackInItsWidgetsCounterUntilItCloses) {
    StartOnTheMap();
    auto* badge = OnTop<Varko::VarkoBox::VarkoBoxNotification>("HUD/VarkoBoxNotification");
    ASSERT_NE(badge, nullptr) << Dump();
    ASSERT_TRUE(RunUntil([&] { return badge->GetGameObject().ActiveInHierarchy(); })) << Dump();
    ASSERT_TRUE(badge->GetGameObject().GetComponent<Engine::Button>()->Click());
    Varko::Shop::ShopPopup* shop = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (shop = Window<Varko::Shop::ShopPopup>()) != nullptr; })) << Dump();
    Engine::GameObject* page = shop->GetPageObjectOrNull(static_cast<std::int32_t>(Varko::Features::ShopPageType::VarkoBox));
    ASSERT_NE(page, nullptr);
    auto* widget = page->GetComponentInChildren<Varko::VarkoBox::VarkoBoxWidget>();
    ASSERT_NE(widget, nullptr) << Dump();
    // The widget keeps its counter under a more general type. The cast gives null for any other
    // kind of view, and the check below stops the test before the pointer is used.
    auto* counter = dynamic_cast<Varko::Profiles::VIew::ConsumableItemView*>(widget->diamondCounter.Get());
    ASSERT_NE(counter, nullptr) << "the widget counts the player's diamonds";
    // Waits for the number and its text together, so that the 25 compared later is a settled value
    // and not one still counting up.
    ASSERT_TRUE(RunUntil([&] { return counter->Count() == 25 && counter->countText->Text() == "25"; })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return widget->openButton->ActiveSelf(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return widget->openButton->GetComponent<Engine::Button>()->Click(); })) << "the shop takes the press once shown";
    ASSERT_TRUE(RunUntil([&] { return SentAction(kBox, BrisenKovald::Enums::ActionChoice::Activate); })) << Dump();

    Items::ItemList opened;
    Record(opened, kBox, ItemType::varkoBoxRegular).set_num1(1);
    // The new total already includes the reward: 25 and the 5 from the box make 30.
    Record(opened, kDiamonds, ItemType::diamonds).set_num1(30);
    auto* notify = opened.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::VarkoBoxOpened));
    notify->set_item(kBox);
    // The reward is packed into one integer, with the diamonds type above bit 18 and the amount,
    // 5, below it.
    notify->set_arg1((static_cast<std::int32_t>(ItemType::diamonds) << 18) | 5);
    peer->Send(opened);
    ASSERT_TRUE(RunUntil([&] { return widget->CurrentState() == Varko::VarkoBox::VarkoBoxWidget::State::Opened; })) << Dump();
    // The counter showed 25 before the answer as well, so checking at once would prove little.
    // These frames give it time to change if the reward were not held back.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Context().Player().Diamonds(), 30);
    EXPECT_EQ(counter->Count(), 25) << "the reward is held back while the box is open";
    EXPECT_EQ(counter->countText->Text(), "25");

    widget->CloseButtonClick();
    // Closing the box releases the 5 diamonds. The text is waited for because it need not reach 30
    // in the frame of the close.
    ASSERT_TRUE(RunUntil([&] { return counter->countText->Text() == "30"; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// Mostly checks that the views are where the templates should place them, by path and component
// type. No competition is sent at the start, so the button to its top exists but is switched off.
TEST_F(PlacedViewsWiringTest, TheHudCarriesTheContractBadgesTheCompetitionPanelAndTheLeaderboardButton) {
    StartOnTheMap();
    EXPECT_NE(OnTop<Varko::ContractOffers::View::ContractOfferBadgePanel>("HUD/ContractBadges"), nullptr) << Dump();
    EXPECT_NE(OnTop<Varko::Competition::View::CompetitionView>("HUD/Competition"), nullptr);
    EXPECT_NE(OnTop<Varko::Competition::View::CompetitionBadge>("HUD/Competition/TeamBadge"), nullptr);
    EXPECT_NE(OnTop<Varko::Competition::View::CompetitionWidget>("HUD/Competition/Race"), nullptr);
    // No competition runs: the race and the top button stay hidden.
    ASSERT_NE(OnTop("HUD/Competition/ButtonTop"), nullptr);
    EXPECT_FALSE(OnTop("HUD/Competition/ButtonTop")->ActiveSelf());
    EXPECT_NE(OnTop<Varko::Navigation::NavigateToCompetitionTop>("HUD/Competition/ButtonTop"), nullptr);
    auto* leaderboards = OnTop<Varko::Leaderboard::NavigateToLeaderboard>("HUD/ButtonLeaderboards");
    ASSERT_NE(leaderboards, nullptr);
    // The challenge location carries the competition's panel too.
    Engine::GameObject* location = Engine::Templates::Find(Varko::Challenge::ChallengeTemplates::LOCATION);
    ASSERT_NE(location, nullptr);
    EXPECT_NE(location->Find("Competition/ButtonTop"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A contract that can be bought gets its badge on the map's HUD; the badge opens the offer again
// after its own window has closed.
TEST_F(PlacedViewsWiringTest, AContractsHudBadgeOpensItsOffer) {
    StartOnTheMap();
    auto* panel = OnTop<Varko::ContractOffers::View::ContractOfferBadgePanel>("HUD/ContractBadges");
    ASSERT_NE(panel, nullptr) << Dump();
    TypeDescriptor contract(ItemType::offerContract, ItemClass::offerContract);
    StateFlags::Describe(contract.desc);
    // The start's descriptors don't include contracts, so this type is described to the client
    // first and the record that uses it follows.
    peer->Send(*Descriptors({contract}));
    Items::ItemList list;
    auto& record = Record(list, 80, ItemType::offerContract);
    record.set_name("gold");
    record.set_state(StateFlags{.active = true}.State());
    peer->Send(list);
    // Searches the scene on each call instead of keeping a pointer, since the first offer window
    // is destroyed and a second one takes its place.
    const auto offer = [] { return Window<Varko::ContractOffers::ContractOfferPopup>(); };
    // The offer opens by itself when the contract arrives. It has to be fully shown before it is
    // hidden, and the test then waits until it is gone, so that the window found at the end can
    // only come from the badge.
    ASSERT_TRUE(RunUntil([&] { return offer() != nullptr && offer()->WindowBase()->IsShowed(); })) << Dump();
    offer()->WindowBase()->HideAndDestroy();
    ASSERT_TRUE(RunUntil([&] { return offer() == nullptr; })) << Dump();
    Varko::ContractOffers::View::ContractOfferBadgeView* badge = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (auto* view : panel->GetGameObject().GetComponentsInChildren<Varko::ContractOffers::View::ContractOfferBadgeView>()) {
            // The panel also holds the sample badge, which stands for no contract, so it is
            // skipped by its name.
            if (view->GetGameObject().Name() != "BadgeSample") badge = view;
        }
        return badge != nullptr;
    })) << Dump();
    ASSERT_TRUE(badge->GetGameObject().GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return offer() != nullptr; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(PlacedViewsWiringTest, TheProfileFormShowsThePiggyBanksWidgetAndClosesWhenNothingIsToCollect) {
    StartOnTheMap();
    // The form is shown directly through the pop-up factory, without a HUD button. No piggy bank
    // was sent, so its widget is there with nothing to collect.
    auto& form = Varko::Profiles::View::ProfileForm::Show(Context().PopUpFactory(), &Context().Player(), {});
    auto* widget = form.GetGameObject().GetComponentInChildren<Varko::PiggyBank::PiggyBankWidget>(true);
    ASSERT_NE(widget, nullptr) << Dump();
    // The form gives out the widget as an interface. The cast turns the found component into the
    // same pointer type, so that the two addresses can be compared.
    EXPECT_EQ(form.PiggyBankOrNull(), static_cast<Varko::Features::IPiggyBankWidget*>(widget));
    Frame();
    // The form may be destroyed by its own close, so the test watches its object through a Ref,
    // which can be tested for emptiness afterwards, and doesn't touch the form again.
    Engine::Ref<Engine::GameObject> window(&form.GetGameObject());
    form.OnCloseButton();
    // Either sign will do: the object is already gone, or its destruction has been requested and
    // is still to come.
    ASSERT_TRUE(RunUntil([&] { return !window || window->IsDestroyRequested(); })) << "no bank to collect: the form closes";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A collectable bank brings the profile form at the start of play; a collect on its widget pays
// the bank out, and the form flies the paid rewards from the widget to the HUD, whose coins bar
// counts them up (each reward once).
TEST_F(PlacedViewsWiringTest, TheProfileFormFliesThePiggyBanksCollectedRewardsToTheHud) {
    constexpr std::int32_t kBank = 39;
    // Packed as type and amount, here 40 coins. The same value fills the bank and is paid out
    // later, so what is collected matches what was shown.
    const std::int32_t coins = (static_cast<std::int32_t>(ItemType::coins) << 18) | 40;
    descriptors = Descriptors({TypeDescriptor(ItemType::piggyBank, ItemClass::piggyBank)});
    // The value is captured by copy, so the function doesn't depend on the local variable when the
    // log-in calls it.
    initialItems = [coins](Items::ItemList& list) {
        auto& bank = Record(list, kBank, ItemType::piggyBank);
        // The set bit makes the bank collectable; the reward alone is a separate field.
        bank.set_bit(true);
        bank.add_nums(coins);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    auto& navigation = Context().NavigationManager();
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
    Varko::Profiles::View::ProfileForm* form = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (form = Window<Varko::Profiles::View::ProfileForm>()) != nullptr; })) << Dump();
    auto* widget = form->GetGameObject().GetComponentInChildren<Varko::PiggyBank::PiggyBankWidget>(true);
    ASSERT_NE(widget, nullptr) << Dump();
    for (int i = 0; i < 5; ++i) Frame();
    widget->OnCollectClick();
    ASSERT_TRUE(RunUntil([&] { return SentAction(kBank, BrisenKovald::Enums::ActionChoice::Collect); })) << Dump();
    // Must be checked before the payment is sent. The collect action has gone out by now, so a
    // flight started by the click itself would already show in the log.
    EXPECT_FALSE(Logged("[EffectSystem AnimateCounter] coins.")) << "nothing flies before the server pays";

    Items::ItemList paid;
    auto* notify = paid.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::PiggyBankCollect));
    notify->add_args(coins);
    peer->Send(paid);
    // The 40 from the packed reward is logged as 40000, the value the coins bar adds.
    ASSERT_TRUE(RunUntil([&] { return Logged("[EffectSystem AnimateCounter] coins. added40000"); })) << Dump();
    EXPECT_TRUE(widget->Collected());
    // A second flight could start some frames after the first, so the count below is taken only
    // after giving it time to show up.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(CountLogged("[EffectSystem AnimateCounter] coins."), 1U) << "each reward flies once";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
