// The HUD in the composed client: the map's bars show the log-in's resources and level, the level
// panel asks the director for the level-up pop-up, the plus button opens the shop, the slot
// screen's energy bar follows the player's energy and its event bar the server's personal event.

#include "tests/game/GameTestFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "game/config.pb.h"
#include "hud/bars/CoinsCounter.h"
#include "hud/bars/ShieldsBar.h"
#include "hud/level/LevelInfoBar.h"
#include "hud/navigation/NavigationManager.h"
#include "slot/bonuses/views/BonusView.h"
#include "slot/bonuses/views/CoinsBooster.h"
#include "slot/events/BanditBonusBarPrizeOffer.h"
#include "slot/events/BanditBonusBarPrizePopup.h"
#include "slot/events/BonusBar.h"
#include "slot/events/PersonalEventPopUps.h"
#include "core/features/IPersonalEvents.h"
#include "peers/items/StateFlags.h"
#include "progression/player/PlayerData.h"
#include "tests/support/client/ItemDescriptors.h"
#include "widgets/effects/EffectSystem.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

// Each test first calls StartToTheMap, which fills the descriptors and the log-in items, starts
// the game and leaves it on the map. From there a test reads widgets by their path with OnTop,
// sends further item lists through peer, and lets the client react with Frame or RunUntil. Much of
// the checking goes through exact log lines, so rewording a log message in the client can fail a
// test here.
class HudWiringTest : public GameTest {
protected:
    // A currentLevel above committedLevel means a level-up is still waiting, as in 8 and 7; equal
    // values start without one. ASSERT_TRUE returns from the enclosing function, so this helper
    // has to stay void.
    void StartToTheMap(std::int32_t currentLevel, std::int32_t committedLevel) {
        // Built apart from the others because its desc must be filled by StateFlags::Describe
        // before the descriptor goes into the list.
        TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
        BrisenKovald::Peers::StateFlags::Describe(location.desc);
        descriptors = Descriptors({location,
                                   {ItemType::coins, ItemClass::coins},
                                   {ItemType::diamonds, ItemClass::diamonds},
                                   {ItemType::shield, ItemClass::shield},
                                   {ItemType::energy, ItemClass::energy},
                                   {ItemType::level, ItemClass::level},
                                   {ItemType::personalEventChain, ItemClass::personalEvent},
                                   {ItemType::personalEventChainTimeBonus, ItemClass::personalEventTimeBonus},
                                   {static_cast<ItemType>(200), ItemClass::bonus}});
        // The levels are captured by copy, since the initialItems member keeps this lambda after
        // the call has returned. It must be assigned before StartGame for the log-in to carry
        // these items. Tests depend on the values and ids: coins are item 2 and num3 counts
        // thousands, so 7 is shown as 7000, while diamonds in num1 are shown as they are, 25.
        initialItems = [=](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            Record(list, 1, ItemType::fieldLocation);
            Record(list, 2, ItemType::coins).set_num3(7);
            Record(list, 3, ItemType::diamonds).set_num1(25);
            auto& shield = Record(list, 4, ItemType::shield);
            shield.set_num1(2);
            shield.set_num2(3);
            auto& energy = Record(list, 5, ItemType::energy);
            energy.set_num1(12);
            energy.set_num2(30);
            auto& level = Record(list, 6, ItemType::level);
            level.set_num1(currentLevel);
            level.set_num2(committedLevel);
            level.set_num3(1200);
            level.set_num4(2000);
            NamedLong(level, "startLevelScores", 1000);
            level.add_nums(0);
            level.add_nums((3 << 18) | 5);  // the waiting prize: 5 energy
            RunningCoinBonus(list, 7);
        };
        // Descriptors and initial items have to be in place by now. The wait for the gameplay loop
        // comes before the shared config is sent, and the two frames after it give the client time
        // to take the message in.
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.add_locations("Harbour");
        peer->Send(shared);
        Frame();
        Frame();
    }
    /// The server's personal event (item 40): `scores` of `total` coin symbols towards 7 coins.
    void SendPersonalEvent(std::int32_t scores, std::int32_t total) {
        // Sending this again with the same id 40 updates the running event instead of adding one:
        // 4 of 10, then 6 of 10, moves the bar's text from "4/10" to "6/10".
        com::brisenkovald::core::protocol::MsgItems::ItemList list;
        list.set_game_time(2000);
        list.set_system_time(1'700'000'000'000);
        auto& event = Record(list, 40, ItemType::personalEventChain);
        event.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BanditSlot::Coin));
        event.set_num3(scores);
        event.set_num4(total);
        NamedInt(event, "type", static_cast<std::int32_t>(ItemType::coins));
        NamedInt(event, "num", 7);
        peer->Send(list);
    }
};

TEST_F(HudWiringTest, TheMapsBarsShowTheLogInsStateAndThePlusButtonOpensTheShop) {
    StartToTheMap(7, 7);
    auto* coins = OnTop<Varko::Hud::CoinsCounter>("HUD/CoinsBar/Count");
    // An ASSERT, because the pointer is dereferenced on the next line and again after the
    // animation.
    ASSERT_NE(coins, nullptr) << Dump();
    EXPECT_EQ(coins->CurrentCount(), 7000.0);
    EXPECT_EQ(OnTop<Varko::Hud::CoinsCounter>("HUD/DiamondsBar/Count")->CurrentCount(), 25.0);
    auto* shields = OnTop<Varko::Hud::ShieldsBar>("HUD/ShieldsBar");
    EXPECT_EQ(shields->PaintedShields(), 2);
    EXPECT_EQ(OnTop<Engine::RichTextLabel>("HUD/LevelPanel/Level")->Text(), "7");
    EXPECT_EQ(OnTop<Varko::Hud::LevelInfoBar>("HUD/LevelPanel/Bar")->CurrentCount(), 1200.0);
    EXPECT_NE(Engine::GameObject::FindWithTag("Varko/UI/CoinsBar"), nullptr);
    EXPECT_FALSE(OnTop("HUD/LevelPanel/VipSign")->ActiveSelf()) << "no VIP mode yet";

    // A reward presentation holds the bars and asks the coins bar to count.
    Context().EffectSystem().BlockBars();
    // While the bars are blocked, a new balance must not reach the counter: the list below raises
    // coins to 9000, yet 7000 stays on show. Blocking has to come before the send.
    com::brisenkovald::core::protocol::MsgItems::ItemList list;
    // Id 2 is the log-in's coins item, so this replaces the balance.
    Record(list, 2, ItemType::coins).set_num3(9);
    peer->Send(list);
    Frame();
    EXPECT_EQ(coins->CurrentCount(), 7000.0);
    // Counts up by 2000 over half a second. Two frames of 0.3 make 0.6, enough to finish, and 7000
    // + 2000 gives the 9000 expected even though the bars are still blocked.
    Context().EffectSystem().AnimateCounter(ItemType::coins, 2000, 0.5F);
    Frame(0.3);
    Frame(0.3);
    EXPECT_EQ(coins->CurrentCount(), 9000.0);
    Context().EffectSystem().UnblockBars();

    ASSERT_TRUE(OnTop<Engine::Button>("HUD/CoinsBar/ButtonCoinsShop")->Click());
    EXPECT_TRUE(Logged("[CoinsPanel] [OnShopButton] page coins")) << Dump();
    // The page line alone would not rule out the fallback, so its absence is checked too.
    EXPECT_FALSE(Logged("[CoinsPanel] [OnShopButton] no shop"));
}

TEST_F(HudWiringTest, TheCoinBonusShowsAsTheHudsBoosterWithItsFactor) {
    StartToTheMap(7, 7);
    auto* booster = OnTop<Varko::Bonuses::CoinsBooster>("HUD/CoinsBooster");
    ASSERT_NE(booster, nullptr) << Dump();
    EXPECT_TRUE(booster->Visibility());
    EXPECT_FLOAT_EQ(booster->Factor(), 1.5F);
    // One more frame runs before the painted text is read; the factor itself is checked without
    // it.
    Frame();
    EXPECT_EQ(OnTop<Engine::RichTextLabel>("HUD/CoinsBooster/Widget/Factor")->Text(), "\u00d71.5");
    ASSERT_TRUE(OnTop<Engine::Button>("HUD/CoinsBooster/ButtonCoinsBooster")->Click());
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowCoinsBoosterInfo]"));
}

TEST_F(HudWiringTest, APendingLevelUpMakesTheLevelPanelQueueThePopUp) {
    StartToTheMap(8, 7);
    ASSERT_TRUE(RunUntil([&] { return Logged("Show LevelUp. CommittedLevel=7. CurrentLevel=8"); })) << Dump();
    // The pop-up must be asked for once: a second request would log the duplicate line.
    EXPECT_EQ(CountLogged("[GameDirector] [TryShowLevelUpPopup] Level Up Popup duplicated"), 0u);
}

TEST_F(HudWiringTest, TheSlotScreensEnergyBarFollowsThePlayersEnergy) {
    StartToTheMap(7, 7);
    ASSERT_TRUE(OnTop<Engine::Button>("ButtonBandit")->Click());
    // The click only begins the move to the slot screen. Waiting until the navigation guard is
    // released keeps the checks below from running in mid-transition.
    ASSERT_TRUE(RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); })) << Dump();
    // The 12 and 30 are num1 and num2 of the log-in's energy item. The spaces inside the string
    // are part of the match.
    ASSERT_TRUE(RunUntil([&] { return Logged("BanditEnergyBar SyncIfAllowed   SetCount12  SetTotalCount 30"); })) << Dump();
    EXPECT_EQ(OnTop<Engine::RichTextLabel>("EnergyBar/View/Count")->Text(), "12/30");
}

TEST_F(HudWiringTest, TheSlotScreensEventBarAndPrizeWindowRunOverTheContextsPersonalEvent) {
    StartToTheMap(7, 7);
    EXPECT_FALSE(Context().PersonalEvents().HasPersonalEvent()) << "no personal events yet";
    ASSERT_TRUE(OnTop<Engine::Button>("ButtonBandit")->Click());
    ASSERT_TRUE(RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); })) << Dump();
    Engine::GameObject* eventBar = OnTop("EventBar");
    ASSERT_NE(eventBar, nullptr) << Dump();
    EXPECT_FALSE(eventBar->ActiveSelf()) << "hidden without an event";
    // With no event the bar stays hidden, so the test shows it and feeds it by hand from the
    // context's personal events. Their values without an event give 0 scores towards 1, hence
    // "0/1".
    eventBar->SetActive(true);
    auto* bar = eventBar->GetComponent<Varko::Bandit::BonusBar>();
    const auto& events = Context().PersonalEvents();
    bar->UpdateView(events.CollectedItem(), events.NextPrize(), events.NextLevelScores());
    bar->SetCount(events.Scores());
    EXPECT_EQ(OnTop<Engine::RichTextLabel>("EventBar/Count")->Text(), "0/1");

    using BrisenKovald::Server::ItemOrBonus;
    using BrisenKovald::Server::ItemUnit;
    // The prize is 5 energy, and EMPTY fills the second slot.
    auto* popup = Varko::Bandit::PersonalEventPopUps::ShowBanditBonusBarPrizePopup(
        Context().PopUpFactory(), ItemOrBonus(ItemUnit::FromCount(ItemType::energy, std::nullopt, 5), std::nullopt),
        ItemOrBonus::EMPTY);
    ASSERT_NE(popup, nullptr) << Dump();
    EXPECT_TRUE(Context().EffectSystem().BarUpdateBlocked()) << "the prize window holds the bars";
    // The prize is marked as received, then 0.6 seconds pass in three frames before the tap.
    popup->SetPrizeRecieved();
    Frame(0.2);
    Frame(0.2);
    Frame(0.2);
    ASSERT_TRUE(popup->GetGameObject().Find("ButtonTap")->GetComponent<Engine::Button>()->Click());
    EXPECT_TRUE(popup->Hiding()) << "no piggy bank: a click hides";
    // Watches the window through a Ref, which turns null once the object is destroyed. The raw
    // popup pointer must not be used after this wait.
    const Engine::Ref<Varko::Bandit::BanditBonusBarPrizePopup> window(popup);
    ASSERT_TRUE(RunUntil([&] { return window.Get() == nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowBanditBonusBarPrizePopup]"));
    // The prize flies to the HUD in the delivery pop-up, which holds the bars until it lands.
    EXPECT_TRUE(RunUntil([this] { return !Context().EffectSystem().BarUpdateBlocked(); }))
        << "nothing holds the bars once the prize has been handed over";
}

TEST_F(HudWiringTest, TheServersPersonalEventShowsOnTheSlotScreensEventBarOffersItsTimeBonusAndGoesWhenItEnds) {
    StartToTheMap(7, 7);
    ASSERT_TRUE(OnTop<Engine::Button>("ButtonBandit")->Click());
    ASSERT_TRUE(RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); })) << Dump();
    Engine::GameObject* eventBar = OnTop("EventBar");
    ASSERT_NE(eventBar, nullptr) << Dump();
    EXPECT_FALSE(eventBar->ActiveSelf());

    SendPersonalEvent(4, 10);
    // Visibility and text are awaited separately, as the bar may become active before its count is
    // written.
    ASSERT_TRUE(RunUntil([&] { return eventBar->ActiveSelf(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return OnTop<Engine::RichTextLabel>("EventBar/Count")->Text() == "4/10"; }))
        << OnTop<Engine::RichTextLabel>("EventBar/Count")->Text() << Dump();
    SendPersonalEvent(6, 10);
    ASSERT_TRUE(RunUntil([&] { return OnTop<Engine::RichTextLabel>("EventBar/Count")->Text() == "6/10"; }))
        << OnTop<Engine::RichTextLabel>("EventBar/Count")->Text() << Dump();

    // A time bonus of the event: the slot screen offers it once in its window.
    com::brisenkovald::core::protocol::MsgItems::ItemList bonus;
    bonus.set_game_time(2000);
    bonus.set_system_time(1'700'000'000'000);
    auto& timeBonus = Record(bonus, 41, ItemType::personalEventChainTimeBonus);
    // Packs a prize into one number, the item type above bit 18 and the count in the low 18 bits:
    // here 5 diamonds. The count must stay below 262144 or it would spill into the type.
    timeBonus.set_num1((static_cast<std::int32_t>(ItemType::diamonds) << 18) | 5);
    NamedLong(timeBonus, "timeTo", 3'600'000);
    NamedLong(timeBonus, "duration", 3'600'000);
    peer->Send(bonus);
    ASSERT_TRUE(RunUntil([&] { return FindLive<Varko::Bandit::BanditBonusBarPrizeOffer>() != nullptr; })) << Dump();
    // The window being alive shows that the offer came; the count shows that it came once.
    EXPECT_EQ(CountLogged("[PopUpFactory] [ShowBanditBonusBarOfferPopup]"), 1U);

    com::brisenkovald::core::protocol::MsgItems::ItemList ended;
    // The event ends by deletion of its id, 40, the one used in SendPersonalEvent. The time bonus,
    // item 41, is not deleted, and the bar must hide all the same.
    ended.add_deleted(40);
    peer->Send(ended);
    ASSERT_TRUE(RunUntil([&] { return !eventBar->ActiveSelf(); })) << Dump();
    EXPECT_FALSE(Context().PersonalEvents().HasPersonalEvent());
}

}  // namespace
}  // namespace VarkoTest
