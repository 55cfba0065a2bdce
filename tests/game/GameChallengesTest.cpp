// The personal event, the league tournament and the mini-tournament in the composed client: the
// log-in's items reach the managers the game context built, the navigation reads the tournament,
// the start-up tries the mini-tournament's style bundle, and the mini-tournament's progress reward
// and finished cups open their style's screens.

#include <gtest/gtest.h>

#include "challenges/minitournament/MiniTournamentController.h"
#include "engine/ui/Image.h"
#include "challenges/minitournament/MiniTournamentTemplates.h"
#include "challenges/minitournament/views/MiniTournamentIcon.h"
#include "challenges/minitournament/views/MiniTournamentDefaultPrizeWindow.h"
#include "challenges/minitournament/views/MiniTournamentFinalResultsScreen.h"
#include "challenges/minitournament/views/MiniTournamentFinalRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentIconContainer.h"
#include "challenges/minitournament/views/MiniTournamentProgressRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentScreen.h"
#include "challenges/personalevents/PersonalEventsManager.h"
#include "assets/text/TextFormatEntity.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentPlayerWidget.h"
#include "challenges/tournament/TournamentNotificationPopup.h"
#include "challenges/tournament/TournamentNotifications.h"
#include "challenges/tournament/TournamentScreen.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/config.pb.h"
#include "game/minitournament_shared.pb.h"
#include "core/timers/Timers.h"
#include "game/tournament_shared.pb.h"
#include "hud/navigation/NavigationManager.h"
#include "shop/offers/OfferController.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "tests/challenges/minitournament/MiniTournamentRecords.h"
#include "tests/support/assets/GroupShown.h"
#include "widgets/users/UserInfoManager.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

// Everything is placed in the log-in itself, so the managers must pick up their items during
// start-up. The later messages then add neighbours, times and a cup to the tournament that is
// already active.
TEST_F(GameTest, CompetitionItemsOfTheLogInReachTheirManagers) {
    // Descriptors and items are set before StartGame, because the log-in is answered from them.
    descriptors = Descriptors({
        TypeDescriptor(ItemType::personalEventChain, ItemClass::personalEvent),
        TypeDescriptor(ItemType::tournamentController, ItemClass::tournamentController).Flag("active", true),
        TypeDescriptor(ItemType::tournamentCup, ItemClass::tournamentCup),
        TypeDescriptor(ItemType::miniTournamentStarter, ItemClass::miniTournament),
    });
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        auto& event = Record(list, 31, ItemType::personalEventChain);
        event.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BanditSlot::Coin));
        // Read back below as the scores needed for the next level.
        event.set_num4(12);
        NamedLong(event, "timeTo", 90'000'000);
        NamedLong(event, "duration", 100'000'000);
        auto& tournament = Record(list, 32, ItemType::tournamentController);
        // num1 is the score and num2 the zero-based rank. The log line below shows the values they
        // replace: score 0 and rank -1, the state before a first update.
        tournament.set_num1(450);
        tournament.set_num2(1);
        // The name is the style, and it becomes the last part of the bundle path:
        // minitournament/gold.
        Record(list, 33, ItemType::miniTournamentStarter).set_name("gold");
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();

    EXPECT_TRUE(Context().PersonalEvents().HasPersonalEvent());
    EXPECT_EQ(Context().PersonalEvents().NextLevelScores(), 12);
    EXPECT_TRUE(Context().Timers().Contains("PersonalEvent"));
    EXPECT_TRUE(Context().Tournament().Active());
    EXPECT_TRUE(Logged("Tournament is Active, Score 0 -> 450, Rank -1 -> 1"));
    EXPECT_TRUE(Context().MiniTournament().Active());
    // This client's bundles hold no style bundle: the start-up goes on without it.
    EXPECT_TRUE(Logged("[GameDirector] [StartupRoutine] MiniTournament load bundle minitournament/gold: fail"));
    EXPECT_FALSE(Logged("Unexpected ItemClass"));

    com::brisenkovald::game::protocol::MsgTournamentShared::TournamentNeighbors neighbors;
    // The player, id 42, stands at index 1, which agrees with the rank of 1 the item already
    // carried.
    for (const std::int64_t id : {5, 42, 6}) neighbors.add_neighbor()->set_user_id(id);
    peer->Send(neighbors);
    ASSERT_TRUE(RunUntil([this] { return Context().Tournament().Neighbors()->size() == 3; })) << Dump();
    EXPECT_EQ(Context().Tournament().GetInfo().myRank, 1);
    // The status sets the tournament's timers on the context's timers.
    com::brisenkovald::game::protocol::MsgTournamentShared::TournamentClientStatus status;
    // The times are in milliseconds. The server time used by other tests here, 1,700,000,000,000,
    // lies between them, 100,000,000 ms (a little under 28 hours) before the end.
    status.set_start_time(1'699'000'000'000);
    status.set_end_time(1'700'100'000'000);
    peer->Send(status);
    ASSERT_TRUE(RunUntil([this] { return Context().Timers().Contains("TournamentEnd"); })) << Dump();
    EXPECT_GT(Context().Timers().GetTimeRestMs(Varko::Core::TimerId::TournamentEnd), 0);

    // A pending cup: the navigation's tournament target opens the result window.
    com::brisenkovald::core::protocol::MsgItems::ItemList cup;
    Record(cup, 34, ItemType::tournamentCup);
    peer->Send(cup);
    // Both conditions are needed before navigating: the cup has to be registered as a reward, and
    // the navigation guard has to be down.
    ASSERT_TRUE(RunUntil([this] { return Context().Tournament().HasRewards() && !Context().NavigationManager().NavigationGuard(); }))
        << Dump();
    // The returned value is empty here: with a reward pending, the call leads to the result
    // pop-up, which the log line confirms.
    EXPECT_FALSE(static_cast<bool>(Context().NavigationManager().NavigateToTournament()));
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowTournamentResultPopup]")) << Dump();
}

// Follows the player's place through two views that count differently: the HUD label is one-based,
// the screen's rank and rows are zero-based. Id 42 is third among the neighbours, so the HUD shows
// "3" while the screen reports 2.
TEST_F(GameTest, TheTournamentTargetShowsTheStandingsInThePlayersLeague) {
    descriptors = Descriptors({TypeDescriptor(ItemType::tournamentController, ItemClass::tournamentController).Flag("active", true)});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) { TournamentInLeague3(list); };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    com::brisenkovald::game::protocol::MsgTournamentShared::TournamentNeighbors neighbors;
    for (const std::int64_t id : {5, 6, 42, 7, 8, 9}) neighbors.add_neighbor()->set_user_id(id);
    peer->Send(neighbors);
    // The neighbours must be in before the place can be worked out, and the guard must be down
    // before the navigation further below.
    ASSERT_TRUE(RunUntil([this] { return Context().Tournament().Neighbors()->size() == 6 && !Context().NavigationManager().NavigationGuard(); }))
        << Dump();

    // The HUD's tournament widget shows the player's place.
    Varko::Tournament::TournamentNotifications* hud = nullptr;
    // The null check keeps the first widget found; the loop simply runs on over the remaining
    // roots.
    for (auto* object : Engine::SceneManager::RootObjects()) {
        if (hud == nullptr) hud = object->GetComponentInChildren<Varko::Tournament::TournamentNotifications>();
    }
    ASSERT_NE(hud, nullptr) << Dump();
    EXPECT_TRUE(hud->place->ActiveSelf());
    // Reads the value handed to the label's formatter, not the finished text, so the check doesn't
    // depend on the wording. It gives an empty string while no "place" item is set, and it is
    // called afresh on every poll.
    const auto place = [&] {
        std::string shown;
        for (const auto& item : hud->placeText.Get()->GetFormatItems()) {
            if (item.id == "place") shown = item.strval;
        }
        return shown;
    };
    // The neighbours alone redraw nothing; the next tournament update shows the place among them.
    SendItems([](com::brisenkovald::core::protocol::MsgItems::ItemList& list) { TournamentInLeague3(list, 460); });
    ASSERT_TRUE(RunUntil([&] { return place() == "3"; })) << place();

    (void)Context().NavigationManager().NavigateToTournament();
    // Looks at the top of the navigation stack and gives null while the stack is empty, while the
    // entry has no object yet, or while another kind of screen is on top. All three can be met
    // while the standings are still opening.
    const auto standings = [this]() -> Varko::Tournament::TournamentScreen* {
        const auto& stack = Context().NavigationManager().ContentStack();
        if (stack.empty() || stack.back().contentObject.Get() == nullptr) return nullptr;
        return stack.back().contentObject.Get()->GetComponent<Varko::Tournament::TournamentScreen>();
    };
    ASSERT_TRUE(RunUntil([&] { return standings() != nullptr; })) << Dump();
    Varko::Tournament::TournamentScreen& screen = *standings();
    // Zero-based: the third place of the HUD label is rank 2 here.
    EXPECT_EQ(screen.Info().myRank, 2);
    // The start of the move is awaited before its end. MovingTo() is -1 when no row is moving, so
    // waiting for -1 alone could succeed before the move had begun.
    ASSERT_TRUE(RunUntil([&] { return screen.MoveStarted(); })) << "the row moves once the curtain is gone";
    // The leagues asset of the base bundle names the player's league.
    std::string league;
    for (const auto& item : screen.leagueNameLabel.Get()->GetFormatItems()) {
        if (item.id == "text") league = item.strval;
    }
    EXPECT_EQ(league, "ui.tournament.league3");
    ASSERT_TRUE(RunUntil([&] { return screen.MovingTo() == -1; })) << Dump();
    // Checked after the move has ended, when the player's row has settled at its rank.
    EXPECT_EQ(screen.RowOrNull(2)->Model().userId, 42);
}

// Logs in with a standing that gives no reason for a notice, adds the limits and the neighbours,
// checks that nothing shows, and then improves score and rank in a single update.
TEST_F(GameTest, RisingInTheTournamentShowsItsNoticeThroughTheActionQueue) {
    descriptors = Descriptors({TypeDescriptor(ItemType::tournamentController, ItemClass::tournamentController).Flag("active", true),
                               {ItemType::level, ItemClass::level}});
    // Builds the same record, id 32, for the log-in and for the later rise, so the second one
    // updates the existing tournament and does not add another.
    const auto standing = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int32_t score, std::int32_t rank) {
        auto& tournament = Record(list, 32, ItemType::tournamentController);
        tournament.set_num1(score);
        tournament.set_num2(rank);
    };
    // Captures by reference, so the local `standing` must stay alive for as long as a log-in may
    // run this function; it does, until the end of the test body.
    initialItems = [&](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        standing(list, 0, 9);  // no notice without points
        auto& level = Record(list, 6, ItemType::level);
        level.set_num1(3);
        level.set_num2(3);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    com::brisenkovald::game::protocol::MsgTournamentShared::TournamentClientStatus status;
    // Rank 0, sent later, falls inside the first 2 places. The log-in's rank 9 is the last of ten.
    status.mutable_calculator()->set_first_to_up(2);
    status.mutable_calculator()->set_next_to_stay(5);
    peer->Send(status);
    com::brisenkovald::game::protocol::MsgTournamentShared::TournamentNeighbors neighbors;
    // Ids 1 to 9 are other players, and the tenth entry is the player. The player's index is thus
    // 9, matching the rank in the log-in's record.
    for (std::int64_t id = 1; id <= 10; ++id) neighbors.add_neighbor()->set_user_id(id == 10 ? loginReplyId : id);
    peer->Send(neighbors);
    ASSERT_TRUE(RunUntil([this] { return Context().Tournament().Neighbors()->size() == 10; })) << Dump();
    // One frame runs so that a notice queued by the messages above would have had a chance to open
    // before its absence is checked.
    Frame();
    EXPECT_FALSE(Logged("[PopUpFactory] [ShowTournamentNotification]")) << "nothing to tell yet";

    com::brisenkovald::core::protocol::MsgItems::ItemList rise;
    rise.set_game_time(2000);
    rise.set_system_time(1'700'000'000'000);
    // Changes both values at once: 40 points lift the bar that score 0 set, and the rank goes from
    // 9 to 0.
    standing(rise, 40, 0);
    peer->Send(rise);
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Tournament::TournamentNotificationPopup>() != nullptr; })) << Dump();
    // The pop-up is already live, so this confirms that the rise asked for one notice and not
    // several.
    EXPECT_EQ(CountLogged("[PopUpFactory] [ShowTournamentNotification]"), 1U);
}

/// The client with the "gold" style's bundle (the code-built screens) on the resource server.
class GameMiniTournamentTest : public GameTest {
protected:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    static constexpr std::int32_t kCoins = MiniTournamentRecords::kCoins;

    // Packs every template of the style under the gold asset path, then writes the bundles out.
    // This happens in the constructor because the bundle has to be on the resource server before
    // StartGame lets the client ask for it; without it the load ends in "fail", as in the first
    // test of this file.
    GameMiniTournamentTest() {
        BundlePacker packer;
        for (const auto& [path, templatePath] : Varko::MiniTournament::MiniTournamentTemplates::StyleTemplates()) {
            packer.AddTemplate("Assets/Varko/MiniTournament/gold/" + std::string(path) + ".prefab", std::string(templatePath));
        }
        externalBundles.emplace_back("minitournament/gold", packer.Pack());
        WriteBundles();
    }

    // A failed ASSERT leaves this helper but not the test that called it; the failure is still
    // recorded.
    void StartAndPlay() {
        StartGame();
        ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    }
    // The start of every later item list in these tests: it carries the game and system times, and
    // the caller adds records, deletions or notifications.
    [[nodiscard]] static ItemList Update() {
        ItemList list;
        list.set_game_time(2000);
        list.set_system_time(1'700'000'000'000);
        return list;
    }
    // Looks through all actions sent so far, so it stays true once a claim has gone out. The
    // choice is compared too: another kind of action on the same item doesn't count as a claim.
    [[nodiscard]] bool Collected(std::int32_t item) const {
        for (const auto* action : Actions()) {
            if (action->item() == item && action->choice() == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect)) return true;
        }
        return false;
    }
    /// Taps the window's close button, once it has opened (its first frame).
    template <typename T>
    [[nodiscard]] bool Close() {
        // The frame runs first, as a window found live may not have had its start yet.
        Frame();
        T* window = FindLive<T>();
        // A missing window or button gives false, so the caller's assertion reports it and nothing
        // is dereferenced.
        Engine::GameObject* button = window != nullptr ? window->GetGameObject().Find("ButtonClose") : nullptr;
        return button != nullptr && button->template GetComponent<Engine::Button>()->Click();
    }
};

// The icon needs both a running mini-tournament and its loaded style, and these arrive at
// different times. The test therefore checks the load first, then sends the same record again to
// make the HUD look a second time.
TEST_F(GameMiniTournamentTest, TheRunningMiniTournamentsIconSitsOnTheHudOnceItsStyleBundleIsLoaded) {
    descriptors = Descriptors({TypeDescriptor(ItemType::miniTournamentStarter, ItemClass::miniTournament)});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        auto& record = Record(list, 33, ItemType::miniTournamentStarter);
        record.set_name("gold");
        // The tokens needed to enter the standings. The record sets no tokens, so the player is
        // below this limit and the icon shows no place.
        NamedInt(record, "min", 5);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    EXPECT_TRUE(Logged("MiniTournament load bundle minitournament/gold: success")) << Dump();
    Varko::MiniTournament::MiniTournamentIconContainer* container = nullptr;
    for (auto* object : Engine::SceneManager::RootObjects()) {
        if (container == nullptr) container = object->GetComponentInChildren<Varko::MiniTournament::MiniTournamentIconContainer>();
    }
    ASSERT_NE(container, nullptr) << "the HUD holds the icon's place";
    // The start-up loaded the bundle after the HUD's first look; the next update makes the icon.
    com::brisenkovald::core::protocol::MsgItems::ItemList update;
    update.set_game_time(2000);
    update.set_system_time(1'700'000'000'000);
    // Same id 33 and same values as at the log-in: the arrival of an update is what matters here,
    // not a change in it.
    auto& record = Record(update, 33, ItemType::miniTournamentStarter);
    record.set_name("gold");
    NamedInt(record, "min", 5);
    peer->Send(update);
    ASSERT_TRUE(RunUntil([&] { return container->IconOrNull() != nullptr; })) << Dump();
    EXPECT_EQ(container->IconOrNull()->Style(), "gold");
    EXPECT_EQ(container->IconOrNull()->GetGameObject().Tag(), Varko::MiniTournament::MiniTournamentIcon::TAG);
    // No tokens of the 5 the standings need: the icon's own place label is hidden, by the listener
    // its template bound to that label.
    EXPECT_FALSE(container->IconOrNull()->place->GetGameObject().ActiveSelf()) << Dump();
}

// Plays the three messages a progress reward rests on (the reward table, the contestants and the
// grant) and follows the two windows that open from the last one: the standings first, then the
// chest over them.
TEST_F(GameMiniTournamentTest, AGrantedProgressRewardOpensTheStandingsAndThenItsChest) {
    using namespace Varko::MiniTournament;
    descriptors = Descriptors({TypeDescriptor(ItemType::miniTournamentStarter, ItemClass::miniTournament)});
    initialItems = [](ItemList& list) { MiniTournamentRecords::Mini(list, 12, "gold", 1); };  // the intro was seen
    StartAndPlay();
    com::brisenkovald::game::protocol::MsgMiniTournamentShared::Rewards rewards;
    for (const std::int32_t score : {10, 20}) {
        rewards.add_progress_score(score);
        // A packed reward holds the item type above bit 18 and the count in the low 18 bits, so
        // OR-ing is correct for counts up to 262,143. The score doubles as the count here: 10
        // coins for 10 tokens, 20 for 20.
        rewards.add_progress_reward()->add_packed_list((kCoins << 18) | score);
    }
    peer->Send(rewards);
    // The standings hold the player's 12 tokens.
    com::brisenkovald::game::protocol::MsgMiniTournamentShared::Contestants table;
    // Ids and scores are parallel lists, matched by position, so each id must be added together
    // with its score. The player comes second with 12, behind 40.
    table.add_user_id(1);
    table.add_score(40);
    table.add_user_id(Context().UserInfoManager().MyId());
    table.add_score(12);
    peer->Send(table);
    ItemList granted = Update();
    auto* notify = granted.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::MiniTournamentProgress));
    // The zero-based index of the granted reward: the first one, reached at 10 tokens. The packed
    // argument below repeats that reward's content.
    notify->set_arg1(0);
    notify->add_args((kCoins << 18) | 10);
    peer->Send(granted);

    ASSERT_TRUE(RunUntil([] { return FindLive<MiniTournamentScreen>() != nullptr; })) << Dump();
    // The standings' track fills to the tokens: 12 of the highest chest's 20.
    Engine::GameObject* bar = FindLive<MiniTournamentScreen>()->GetGameObject().Find("Track/Bar");
    ASSERT_NE(bar, nullptr) << Dump();
    // The bar is found before its fill is set, so the test waits for any fill and then checks the
    // exact one: 12 / 20 = 0.6.
    ASSERT_TRUE(RunUntil([bar] { return bar->GetComponent<Engine::Image>()->FillAmount() > 0.0F; })) << Dump();
    EXPECT_FLOAT_EQ(bar->GetComponent<Engine::Image>()->FillAmount(), 0.6F);
    EXPECT_EQ(bar->GetComponent<Engine::Image>()->GetFillMethod(), Engine::Image::FillMethod::Horizontal);
    // The two rewards take the last two of four chests: the one reached shows open.
    Engine::GameObject* track = bar->Parent();
    // Object names count from 0: with four chests and two rewards, the first reward sits at 4 - 2
    // = 2. The 12 tokens are past its 10, so Chest2 is open; they are short of 20, so Chest3 stays
    // closed.
    ASSERT_TRUE(RunUntil([track] { return GroupShown(track->Find("Chest2/Opened")); })) << Dump();
    EXPECT_TRUE(GroupHidden(track->Find("Chest2/Closed")));
    EXPECT_TRUE(GroupShown(track->Find("Chest3/Closed")));
    EXPECT_TRUE(GroupHidden(track->Find("Chest3/Opened")));
    ASSERT_TRUE(RunUntil([] { return FindLive<MiniTournamentProgressRewardScreen>() != nullptr; })) << Dump();
    Frame();  // its start
    const auto* chest = FindLive<MiniTournamentProgressRewardScreen>();
    // Skins count from 1, so the chest shown as Chest2 on the track is "chest_3" here.
    EXPECT_EQ(chest->chestSkeleton->GetSkeleton()->Skin(), "chest_3") << "the first of two rewards: the third of four chests";
    // An assertion, since the next line reads element 0. The packed count of 10 comes out as
    // 10,000.
    ASSERT_EQ(chest->itemOrBonusPackView->ItemOrBonusViews().size(), 1U);
    EXPECT_EQ(chest->itemOrBonusPackView->Pack()->at(0)->ItemCount(), 10'000);
    ASSERT_TRUE(Close<MiniTournamentProgressRewardScreen>());
    // Waits for the chest to be gone, so that the check below finds standings that outlived it and
    // not ones about to close with it.
    ASSERT_TRUE(RunUntil([] { return FindLive<MiniTournamentProgressRewardScreen>() == nullptr; })) << Dump();
    EXPECT_NE(FindLive<MiniTournamentScreen>(), nullptr) << "back to the standings";
}

// Two cups wait from the log-in, one with a winning place and one without. The scheduler starts
// the first; the second follows when the server deletes the first, with no further trigger.
TEST_F(GameMiniTournamentTest, CupsFinishedBeforeTheStartShowOneAfterTheOtherFromTheOfferScheduler) {
    using namespace Varko::MiniTournament;
    descriptors = Descriptors({TypeDescriptor(ItemType::miniTournamentCup, ItemClass::miniTournamentCup)});
    initialItems = [](ItemList& list) {
        // The place is zero-based and 3 places win: 0 is the first place, and 5 is the sixth,
        // which gets the consolation window.
        MiniTournamentRecords::Cup(list, 34, "gold", 0, 3);
        MiniTournamentRecords::Cup(list, 35, "gold", 5, 3);
    };
    StartAndPlay();
    EXPECT_EQ(FindLive<MiniTournamentFinalResultsScreen>(), nullptr) << "finished cups wait for the scheduler";
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    shared.set_client_config(R"({"offersConfig": {"triggers": [{"trigger": "EnterMap", "layers": [)"
                             R"({"type": "windows", "maxWindows": 1, "widgets": [{"offerWidget": "MiniTournamentCupsQueue", "weight": 1}]}]}]}})");
    peer->Send(shared);
    // The trigger works from the offers configuration, so it is fired after that has been
    // accepted. Its true result means that the cup queue had something to show.
    ASSERT_TRUE(RunUntil([this] { return Context().OfferController().ConfigValid(); })) << Dump();
    EXPECT_TRUE(Context().OfferController().TriggerSync(Varko::Features::OfferTrigger::EnterMap));

    // The first cup: its standings, then its place's reward, which claims it.
    ASSERT_TRUE(RunUntil([] { return FindLive<MiniTournamentFinalResultsScreen>() != nullptr; })) << Dump();
    // Looking at the standings claims nothing; the claim goes out with the reward screen that
    // follows them.
    EXPECT_FALSE(Collected(34));
    ASSERT_TRUE(Close<MiniTournamentFinalResultsScreen>());
    ASSERT_TRUE(RunUntil([] { return FindLive<MiniTournamentFinalRewardScreen>() != nullptr; })) << Dump();
    // The claim is awaited before ButtonCollect is pressed: opening the reward screen sends it,
    // and the button afterwards starts the prize's flight.
    ASSERT_TRUE(RunUntil([this] { return Collected(34); })) << Dump();
    Frame();
    ASSERT_TRUE(FindLive<MiniTournamentFinalRewardScreen>()->GetGameObject().Find("ButtonCollect")->GetComponent<Engine::Button>()->Click());
    EXPECT_NE(FindLive<Varko::Framework::Inventory::ItemOrBonusCarrier>(), nullptr) << "the prize flies to the HUD";
    EXPECT_FALSE(Logged("No carrier template"));

    // The server removes the claimed cup: the next one shows, a consolation (place 6 of a top 3).
    ItemList claimed = Update();
    claimed.add_deleted(34);
    peer->Send(claimed);
    // Both conditions are tested together, so the results screen found is the second cup's, with
    // the first cup's reward already gone.
    ASSERT_TRUE(RunUntil([] { return FindLive<MiniTournamentFinalRewardScreen>() == nullptr && FindLive<MiniTournamentFinalResultsScreen>() != nullptr; }))
        << Dump();
    // The second cup keeps to the same order as the first: results, then prize window, then claim.
    EXPECT_FALSE(Collected(35));
    ASSERT_TRUE(Close<MiniTournamentFinalResultsScreen>());
    ASSERT_TRUE(RunUntil([] { return FindLive<MiniTournamentDefaultPrizeWindow>() != nullptr; })) << Dump();
    ASSERT_TRUE(RunUntil([this] { return Collected(35); })) << Dump();
    // A consolation uses its own window; the reward screen for winning places must not appear
    // beside it.
    EXPECT_EQ(FindLive<MiniTournamentFinalRewardScreen>(), nullptr);
}

// Watches the state on both sides of a reconnect: active with its timer, inactive at the teardown,
// and active again after the second log-in.
TEST_F(GameMiniTournamentTest, ARestartForgetsTheMiniTournamentAndTheNextLogInRegistersItAgain) {
    descriptors = Descriptors({TypeDescriptor(ItemType::miniTournamentStarter, ItemClass::miniTournament)});
    initialItems = [](ItemList& list) { MiniTournamentRecords::Mini(list, 12, "gold", 1); };
    StartAndPlay();
    EXPECT_TRUE(Context().MiniTournament().Active());
    EXPECT_TRUE(Context().Timers().Contains("MiniTournament"));

    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    ASSERT_TRUE(RunUntil([this] { return Logged("[GameContext] [Restart] tearing down"); })) << Dump();
    EXPECT_FALSE(Context().MiniTournament().Active());
    // The log spans both sessions, so a count of 2 is one registration from each. Waiting for a
    // mere appearance of the line would succeed at once on the first session's entry.
    ASSERT_TRUE(RunUntil([this] { return CountLogged("[MiniTournamentController] [OnCreate] aspect registered") == 2; })) << Dump();
    EXPECT_TRUE(Context().MiniTournament().Active());
    // This line would show that the restart had left the old aspect in place when the new one
    // came.
    EXPECT_FALSE(Logged("aspect has been already registered"));
}

/// A second style, "silver", whose bundle the resource server can hold, so a cup's load lasts
/// frames; the cups wait for the offer scheduler's EnterMap window.
class GameMiniTournamentCupLoadTest : public GameMiniTournamentTest {
protected:
    // The base constructor has already added gold, so the server ends up with both styles; the
    // bundles are written again to include silver. No mini-tournament is running in this session,
    // just a cup, so silver is first needed when the queue reaches that cup.
    GameMiniTournamentCupLoadTest() {
        BundlePacker packer;
        for (const auto& [path, templatePath] : Varko::MiniTournament::MiniTournamentTemplates::StyleTemplates()) {
            packer.AddTemplate("Assets/Varko/MiniTournament/silver/" + std::string(path) + ".prefab", std::string(templatePath));
        }
        externalBundles.emplace_back("minitournament/silver", packer.Pack());
        WriteBundles();
        descriptors = Descriptors({TypeDescriptor(ItemType::miniTournamentCup, ItemClass::miniTournamentCup)});
        initialItems = [](ItemList& list) { MiniTournamentRecords::Cup(list, 34, "silver", 0, 3); };
    }

    /// Starts, holds the silver bundle's download and lets the scheduler bump the cup queue.
    void StartWithTheCupsLoadHeld() {
        // The holds are set before the start so that no request can slip past them. Both scales
        // are covered, and the wait below is content with one held request, so the test doesn't
        // depend on the scale the client picks.
        for (const char* scale : {"2x", "3x"}) {
            resources.HoldNext(std::string("/externalbundles/") + kVersion + "_android/" + scale + "/minitournament/silver");
        }
        StartAndPlay();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.set_client_config(R"({"offersConfig": {"triggers": [{"trigger": "EnterMap", "layers": [)"
                                 R"({"type": "windows", "maxWindows": 1, "widgets": [{"offerWidget": "MiniTournamentCupsQueue", "weight": 1}]}]}]}})");
        peer->Send(shared);
        ASSERT_TRUE(RunUntil([this] { return Context().OfferController().ConfigValid(); })) << Dump();
        EXPECT_TRUE(Context().OfferController().TriggerSync(Varko::Features::OfferTrigger::EnterMap));
        // Makes sure that the download has really reached the server; otherwise a test could go on
        // before any load was under way.
        ASSERT_TRUE(RunUntil([this] { return resources.HeldCount() > 0; })) << Dump();
        // The cup still exists, yet it isn't offered while it loads, which keeps a second trigger
        // from starting it again.
        EXPECT_FALSE(Context().MiniTournament().CanShowTournamentsCup()) << "the cup is being loaded";
    }
};

// Removes the cup between the start and the end of its load. The load then completes normally, and
// the queue has to notice that its cup has gone.
TEST_F(GameMiniTournamentCupLoadTest, ACupRemovedWhileItsBundleLoadsIsNeitherShownNorClaimed) {
    StartWithTheCupsLoadHeld();
    ItemList removed = Update();
    removed.add_deleted(34);
    peer->Send(removed);
    // The removal must be handled before the bundle is released; in the other order the cup would
    // still be there when the load ended, and its window would open.
    ASSERT_TRUE(RunUntil([this] { return Logged("[MiniTournamentController] [OnRemoveCup]"); })) << Dump();
    resources.ReleaseHeld();
    ASSERT_TRUE(RunUntil([this] { return Logged("[MiniTournamentController] [BumpTournamentCupsQueue] the cup went during its load"); }))
        << Dump();
    // Gives a window or a claim that came late ten frames to appear, since the checks below are
    // for things that must not happen.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(FindLive<Varko::MiniTournament::MiniTournamentFinalResultsScreen>(), nullptr);
    EXPECT_FALSE(Collected(34));
    // False now for another reason than during the load: no cup is left.
    EXPECT_FALSE(Context().MiniTournament().CanShowTournamentsCup());
}

// Here the cup's whole session goes during the load, and the next log-in brings a cup with the
// same id, 34. The old load must neither act on that new cup nor leave it marked as loading.
TEST_F(GameMiniTournamentCupLoadTest, ARestartDuringACupsBundleLoadLeavesTheNewSessionsCupToItsOwnLoad) {
    StartWithTheCupsLoadHeld();
    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    ASSERT_TRUE(RunUntil([this] { return Logged("[GameContext] [Restart] tearing down"); })) << Dump();
    // Released after the teardown, so the load that was started by the old session finishes when
    // that session's state has been cleared.
    resources.ReleaseHeld();
    // The first registration belongs to the old session and the second to the new one; from here
    // on, cup 34 is the new session's.
    ASSERT_TRUE(RunUntil([this] { return CountLogged("[MiniTournamentController] [OnCreateCup] aspect registered") == 2; }))
        << Dump();
    for (int i = 0; i < 10; ++i) Frame();
    // The old session's load ended without showing or claiming anything; the new session's cup
    // waits for its own scheduler window.
    EXPECT_EQ(FindLive<Varko::MiniTournament::MiniTournamentFinalResultsScreen>(), nullptr) << Dump();
    EXPECT_FALSE(Collected(34));
    // True shows that the old load's "being loaded" state was not carried over: the new cup can be
    // offered at the next trigger.
    EXPECT_TRUE(Context().MiniTournament().CanShowTournamentsCup());
}

}  // namespace
}  // namespace VarkoTest
