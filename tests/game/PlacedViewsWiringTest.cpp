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
#include "progression/profiles/ProfileForm.h"
#include "shop/contracts/ContractOfferBadgePanel.h"
#include "shop/contracts/ContractOfferBadgeView.h"
#include "shop/contracts/ContractOfferPopup.h"
#include "shop/piggybank/view/PiggyBankWidget.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/TabView.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;
namespace Items = com::brisenkovald::core::protocol::MsgItems;

constexpr std::int32_t kWorldShield = 4;
constexpr std::int32_t kBox = 11;

class PlacedViewsWiringTest : public GameTest {
protected:
    /// Starts on the map with one location, a world shield offer priced in one shield tool (the
    /// player has two) and two regular reward boxes.
    void StartOnTheMap() {
        TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
        StateFlags::Describe(location.desc);
        TypeDescriptor world(ItemType::worldShield, ItemClass::worldShield);
        StateFlags::Describe(world.desc);
        descriptors = Descriptors({location, world, {ItemType::toolLocationShield, ItemClass::toolLocationShield},
                                   TypeDescriptor(ItemType::varkoBoxRegular, ItemClass::varkoBox).Resource("style", "varko_box_regular_earnable")});
        initialItems = [](Items::ItemList& list) {
            Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.active = true}.State());
            auto& shield = Record(list, kWorldShield, ItemType::worldShield);
            NamedInt(shield, "priceType", static_cast<std::int32_t>(ItemType::toolLocationShield));
            NamedInt(shield, "priceNum", 1);
            shield.set_num3(86'400'000);
            Record(list, 5, ItemType::toolLocationShield).set_num1(2);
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
        ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
        Frame();
    }

    /// The first live window content T in the scene, or null.
    template <typename T>
    [[nodiscard]] static T* Window() {
        return FindLive<T>();
    }

    [[nodiscard]] bool SentAction(std::int32_t item, BrisenKovald::Enums::ActionChoice choice) const {
        for (const auto* action : Actions()) {
            if (action->item() == item && action->choice() == static_cast<std::int32_t>(choice)) return true;
        }
        return false;
    }
};

TEST_F(PlacedViewsWiringTest, TheHudsShieldButtonOpensTheActivationWindowWhoseButtonBuysTheWorldShield) {
    StartOnTheMap();
    auto* button = OnTop<Varko::Locations::LocationShieldButton>("HUD/ButtonShields");
    ASSERT_NE(button, nullptr) << Dump();
    auto* animator = button->GetGameObject().GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetBool("Enabled"));
    EXPECT_TRUE(animator->GetBool("Attention")) << "an offer priced in tools the player has";

    // Each town carries its shield badge, bound to its location.
    auto* badge = OnTop<Varko::Locations::LocationShieldView>("MapContainer/TownsSlice/Towns/Harbour/Shield");
    ASSERT_NE(badge, nullptr) << Dump();
    EXPECT_EQ(badge->LocationId(), 0);

    ASSERT_TRUE(button->GetGameObject().GetComponent<Engine::Button>()->Click());
    Varko::Locations::EnableShieldWindow* window = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (window = Window<Varko::Locations::EnableShieldWindow>()) != nullptr; })) << Dump();
    Engine::GameObject* green = window->GetGameObject().Find("ButtonGreen");
    ASSERT_NE(green, nullptr);
    ASSERT_TRUE(green->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return SentAction(kWorldShield, BrisenKovald::Enums::ActionChoice::BuyAndActivate); })) << Dump();

    // The world shield runs: the badge of an enterable town shows it.
    Items::ItemList running;
    auto& shield = Record(running, kWorldShield, ItemType::worldShield);
    shield.set_state(StateFlags{.active = true}.State());
    peer->Send(running);
    ASSERT_TRUE(RunUntil([&] { return badge->GetGameObject().GetComponent<Engine::Animator>()->GetBool("ShieldActive"); })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(PlacedViewsWiringTest, TheBoxBadgeOpensTheShopsBoxPageWhoseWidgetOpensABoxAndTheCounterFalls) {
    StartOnTheMap();
    auto* counter = OnTop<Varko::VarkoBox::VarkoBoxCounter>("HUD/VarkoBoxCounter");
    ASSERT_NE(counter, nullptr) << Dump();
    ASSERT_TRUE(RunUntil([&] { return counter->counterText->Text() == "2"; })) << Dump();
    EXPECT_TRUE(counter->counter->ActiveSelf());
    auto* badge = OnTop<Varko::VarkoBox::VarkoBoxNotification>("HUD/VarkoBoxNotification");
    ASSERT_NE(badge, nullptr);

    int seen = 0;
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
    EXPECT_GE(seen, 1) << "the window marks the boxes as seen";
    Context().VarkoBox().EvNotificationUpdated.Unsubscribe(probe);

    Engine::GameObject* page = shop->GetPageObjectOrNull(static_cast<std::int32_t>(Varko::Features::ShopPageType::VarkoBox));
    ASSERT_NE(page, nullptr);
    auto* widget = page->GetComponentInChildren<Varko::VarkoBox::VarkoBoxWidget>();
    ASSERT_NE(widget, nullptr) << "the page's widget of a box the player has";
    EXPECT_EQ(widget->Box(), Context().VarkoBox().GetEntry("varko_box_regular_earnable"));
    ASSERT_TRUE(RunUntil([&] { return widget->openButton->ActiveSelf(); })) << Dump();
    ASSERT_TRUE(widget->openButton->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return SentAction(kBox, BrisenKovald::Enums::ActionChoice::Activate); })) << Dump();

    // The server opens one: the widget shows it and the HUD's counter falls.
    Items::ItemList opened;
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
    peer->Send(*Descriptors({contract}));
    Items::ItemList list;
    auto& record = Record(list, 80, ItemType::offerContract);
    record.set_name("gold");
    record.set_state(StateFlags{.active = true}.State());
    peer->Send(list);
    const auto offer = [] { return Window<Varko::ContractOffers::ContractOfferPopup>(); };
    ASSERT_TRUE(RunUntil([&] { return offer() != nullptr && offer()->WindowBase()->IsShowed(); })) << Dump();
    offer()->WindowBase()->HideAndDestroy();
    ASSERT_TRUE(RunUntil([&] { return offer() == nullptr; })) << Dump();
    Varko::ContractOffers::View::ContractOfferBadgeView* badge = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (auto* view : panel->GetGameObject().GetComponentsInChildren<Varko::ContractOffers::View::ContractOfferBadgeView>()) {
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
    auto& form = Varko::Profiles::View::ProfileForm::Show(Context().PopUpFactory(), &Context().Player(), {});
    auto* widget = form.GetGameObject().GetComponentInChildren<Varko::PiggyBank::PiggyBankWidget>(true);
    ASSERT_NE(widget, nullptr) << Dump();
    EXPECT_EQ(form.PiggyBankOrNull(), static_cast<Varko::Features::IPiggyBankWidget*>(widget));
    Frame();
    Engine::Ref<Engine::GameObject> window(&form.GetGameObject());
    form.OnCloseButton();
    ASSERT_TRUE(RunUntil([&] { return !window || window->IsDestroyRequested(); })) << "no bank to collect: the form closes";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
