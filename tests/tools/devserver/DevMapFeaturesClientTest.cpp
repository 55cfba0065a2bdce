// The dev server's map and offer features behind the composed client: the windows each answer
// opens, seen where a player sees them (the collect-all's window, a new location's prizes flown
// home, the reward boxes' windows, the resource windows of what the player cannot pay, the
// repair-tool shop, the tutorial's item).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/challenge/views/ChallengeOver.h"
#include "engine/ui/Button.h"
#include "locations/map/rewards/AutoloccectTownRewardsPopup.h"
#include "locations/map/rewards/NewLocationPrizePopup.h"
#include "locations/model/FieldItemAspect.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationAspect.h"
#include "locations/model/LocationManager.h"
#include "hud/navigation/NavigationManager.h"
#include "progression/level/LevelUpPopup.h"
#include "progression/player/PlayerData.h"
#include "progression/rewardbox/RewardBoxPopup.h"
#include "progression/tutorial/TutorialManager.h"
#include "shop/catalog/ShopController.h"
#include "shop/offers/ResourceOfferPopup.h"
#include "shop/windows/LotFactorView.h"
#include "shop/windows/ShopLotView.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/SpecialShopPopup.h"
#include "tests/support/assets/GroupShown.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "slot/machine/BanditManager.h"
#include "tests/tools/devserver/InProcessDevServerTest.h"
#include "tools/devserver/DevChallengeItems.h"
#include "tools/devserver/DevRewardBoxes.h"
#include "tools/devserver/DevTutorial.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using Varko::DevServer::DevPlayer;

/// The client against the dev server's game server with a quiet session start and the options
/// a test sets, on the map once started.
class DevMapFeaturesClientTest : public InProcessDevServerTest {
protected:
    void StartOnTheMap(const std::function<void(DevPlayer&)>& options = {}) {
        UseDevServerBundles();
        DevPlayer player;
        player.quietStart = true;
        if (options) options(player);
        StartDevServer(std::move(player));
        StartGame();
        ASSERT_TRUE(Until([&] { return Started() && devServer->LoginsAccepted() == 1; })) << Dump();
        auto& navigation = Context().NavigationManager();
        // The session start's trigger once the gameplay loop runs (none while the tutorial runs).
        ASSERT_TRUE(Until([&] { return Logged("[GameDirector] [GameplayLoopRoutine] Gameplay loop started") && !navigation.NavigationGuard(); }))
            << Dump();
        Frame();
    }

    /// A press on the button of the first active object of that name below the scene's roots.
    static bool Press(const std::string& name) {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>()) {
                Engine::GameObject& object = button->GetGameObject();
                if ((object.Name() == name || object.Name() == name + "(Clone)") && object.ActiveInHierarchy()) return button->Click();
            }
        }
        return false;
    }
};

// The HUD's collect-all: the dev server takes the first town's waiting reward and the window of
// every town's reward lists it; its taps close it and the HUD counts the totals up.
TEST_F(DevMapFeaturesClientTest, TheCollectAllOpensTheWindowOfTheTownsRewardsAndItsTapsCloseIt) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap());
    const std::int64_t coins = Context().Player().Coins();
    ASSERT_TRUE(Press("ButtonCollectAll")) << Dump();
    Varko::Locations::AutoloccectTownRewardsPopup* popup = nullptr;
    ASSERT_TRUE(Until([&] { return (popup = FindLive<Varko::Locations::AutoloccectTownRewardsPopup>()) != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[LocationManager] [HandleNotifications] [LocationDefenceBonusAll] 3 Aggregated from 1 Locations"));
    EXPECT_EQ(Context().Player().Coins(), coins + 50'000);
    ASSERT_TRUE(Until([&] { return Logged("[EffectSystem AnimateCounter] coins. added50000") ||
                                   (FindLive<Varko::Locations::AutoloccectTownRewardsPopup>() != nullptr && Press("ButtonOk") && false); }))
        << Dump();
    ASSERT_TRUE(Until([&] { return FindLive<Varko::Locations::AutoloccectTownRewardsPopup>() == nullptr; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A new location's gifts: their window opens on the quiet map, and its collect sends every prize
// to its HUD bar before the window is gone.
TEST_F(DevMapFeaturesClientTest, ANewLocationsPrizesFlyToTheHudWhenTheirWindowIsCollected) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap([](DevPlayer& player) { player.newLocation = true; }));
    Varko::Locations::NewLocationPrizePopup* popup = nullptr;
    ASSERT_TRUE(Until([&] { return (popup = FindLive<Varko::Locations::NewLocationPrizePopup>()) != nullptr; })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[WindowBaseView Start] NewLocationPrizePopup"); })) << Dump();
    Frame(1.0);  // every prize shown
    ASSERT_TRUE(Press("ButtonOk")) << Dump();
    ASSERT_TRUE(Until([&] { return FindLive<Varko::Locations::NewLocationPrizePopup>() == nullptr; })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[EffectSystem AnimateCounter] coins. added300000"); })) << Dump();
    EXPECT_TRUE(Logged("[EffectSystem AnimateCounter] energy. added20"));
    EXPECT_TRUE(Logged("[EffectSystem AnimateCounter] diamonds. added10"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The survey box's window opens first, then the session start's regular box; each collect claims
// its box, which the dev server pays and removes.
TEST_F(DevMapFeaturesClientTest, TheSurveyAndTheRegularBoxOpenTheirWindowsAndTheirCollectsPayThem) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap([](DevPlayer& player) { player.rewardBoxes = true; }));
    Varko::Player::PlayerData& player = Context().Player();
    const std::int64_t coins = player.Coins();
    const std::int64_t diamonds = player.Diamonds();
    for (const auto& [style, item] : {std::pair{"survey", ItemType::diamonds}, std::pair{"regular", ItemType::coins}}) {
        Varko::Player::View::RewardBoxPopup* popup = nullptr;
        ASSERT_TRUE(Until([&] { return (popup = FindLive<Varko::Player::View::RewardBoxPopup>()) != nullptr; })) << style << Dump();
        ASSERT_FALSE(popup->Reward().empty()) << style;
        EXPECT_EQ(popup->Reward().front().ItemType(), item) << style;
        popup->Collect();
        ASSERT_TRUE(Until([&] { return FindLive<Varko::Player::View::RewardBoxPopup>() == nullptr; })) << style << Dump();
    }
    ASSERT_TRUE(Until([&] { return !player.HasRewardBox(); })) << Dump();
    EXPECT_EQ(player.Diamonds(), diamonds + 5);
    EXPECT_EQ(player.Coins(), coins + 20'000);
    EXPECT_TRUE(Logged("[OfferController] [CollectWidgets] [ReturnBonus]"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// What the player cannot pay opens that resource's window: a build dearer than the coins, then a
// defence upgrade dearer than the diamonds (each refused by the dev server).
TEST_F(DevMapFeaturesClientTest, ABuildOrAnUpgradeThePlayerCannotPayOpensThatResourcesWindow) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap([](DevPlayer& player) { player.lowWallet = true; }));
    Varko::Locations::FieldItemAspect* building = nullptr;
    ASSERT_TRUE(Context().FieldItemManager().TryGetItem(building, 1, Varko::Locations::FieldItemPosition{1})) << Dump();
    const std::function<void()> actions[] = {[&] { building->BuildNext(); },
                                             [&] {
                                                 Context().LocationManager().GetLocationOrNull(0)->Upgrade(
                                                     BrisenKovald::Enums::LocationUpgrades::Bonus);
                                             }};
    const std::pair<const char*, ItemType> expected[] = {{"NoCoins", ItemType::coins}, {"NoDiamonds", ItemType::diamonds}};
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        actions[i]();
        Varko::Offers::ResourceOfferPopup* window = nullptr;
        ASSERT_TRUE(Until([&] { return (window = FindLive<Varko::Offers::ResourceOfferPopup>()) != nullptr; })) << expected[i].first << Dump();
        EXPECT_TRUE(Logged(std::string("[OfferController] [Trigger] ") + expected[i].first));
        EXPECT_EQ(window->ItemType(), expected[i].second);
        ASSERT_TRUE(Until([&] { return Press("ButtonClose"); })) << "the window takes the press once shown\n" << Dump();
        ASSERT_TRUE(Until([&] { return FindLive<Varko::Offers::ResourceOfferPopup>() == nullptr; })) << Dump();
        Frame(1.0);  // the trigger ends with its queue
    }
    EXPECT_EQ(Context().Player().Coins(), 100'000) << "nothing was paid";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A level reached while the map is up (four spins at bet 1): once the level-up window's collect
// closes it, the scheduler's level-up trigger offers coins.
TEST_F(DevMapFeaturesClientTest, TheLevelUpWindowsCloseOffersCoins) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap());
    Frame(1.0);  // the session start's trigger has ended
    Varko::Player::PlayerData& player = Context().Player();
    for (int spin = 0; spin < 4; ++spin) {
        const std::int32_t energy = player.Energy();
        Context().Bandit().Spin(1, Varko::Features::ChallengeId::Zero);
        ASSERT_TRUE(Until([&] { return player.Energy() != energy; })) << spin << Dump();
    }
    Varko::Player::LevelUpPopup* levelUp = nullptr;
    ASSERT_TRUE(Until([&] { return (levelUp = FindLive<Varko::Player::LevelUpPopup>()) != nullptr; })) << Dump();
    Frame(1.0);
    levelUp->Collect();
    Varko::Offers::ResourceOfferPopup* window = nullptr;
    ASSERT_TRUE(Until([&] { return (window = FindLive<Varko::Offers::ResourceOfferPopup>()) != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[OfferController] [Trigger] LevelUp"));
    EXPECT_EQ(window->ItemType(), ItemType::coins);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The challenge's time runs out a second after the log-in (--challenge-ends-in): the dev server
// ends it unfinished, the client sees it ended, and the badge's tap enters it to its over pop-up,
// whose close takes it away.
TEST_F(DevMapFeaturesClientTest, TheChallengeEndsWhenItsTimeRunsOutAndItsBadgeShowsTheOverWindow) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap([](DevPlayer& player) { player.challengeEndsIn = 1; }));
    const Varko::Features::ChallengeId id(Varko::DevServer::DevChallengeItems::ChallengeNumber);
    Varko::Features::ChallengeInfo info;
    ASSERT_TRUE(Context().Challenges().ChallengeInfo(id, info));
    EXPECT_TRUE(info.Active) << "it runs at the log-in";
    ASSERT_TRUE(Until([&] { return Logged("[DevServer] [Challenge] challenge #1 ran out of time: it ended"); })) << Dump();
    ASSERT_TRUE(Until([&] { return Context().Challenges().ChallengeInfo(id, info) && !info.Active && info.Disabled; })) << Dump();
    EXPECT_TRUE(Logged("[Challenges] [OnChallengeEndedOrRemoved] id: #1"));
    ASSERT_TRUE(Until([&] { return Press("Badge"); })) << Dump();
    Varko::Challenge::View::ChallengeOver* over = nullptr;
    ASSERT_TRUE(Until([&] { return (over = FindLive<Varko::Challenge::View::ChallengeOver>()) != nullptr; })) << Dump();
    Frame(1.0);
    ASSERT_TRUE(Press("ButtonClose")) << Dump();
    ASSERT_TRUE(Until([&] { return FindLive<Varko::Challenge::View::ChallengeOver>() == nullptr; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A damaged town and no repair tool: the build screen's plus opens the repair tools' shop, whose
// lot is a store lot.
TEST_F(DevMapFeaturesClientTest, WithoutARepairToolTheFastRepairsPlusOpensTheRepairToolShop) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap([](DevPlayer& player) {
        player.damagedTown = true;
        player.noRepairTools = true;
    }));
    EXPECT_EQ(Context().Player().ToolAmount(ItemType::toolRepair), 0);
    ASSERT_TRUE(Press("Harbour")) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[StageBehaviour Start] LocationBuildNew") && !Context().NavigationManager().NavigationGuard(); }))
        << Dump();
    ASSERT_TRUE(Until([&] { return Press("Plus"); })) << Dump();
    Varko::Shop::SpecialShopPopup* shop = nullptr;
    ASSERT_TRUE(Until([&] { return (shop = FindLive<Varko::Shop::SpecialShopPopup>()) != nullptr; })) << Dump();
    EXPECT_EQ(shop->GroupId(), "repair");
    const auto lot = Context().Shop().Catalog().GetLotOrNull("repair_1");
    ASSERT_NE(lot, nullptr);
    EXPECT_FALSE(lot->StoreLotId().empty()) << "the special shop buys at the store";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The coins shop of the running client: a lot shows its factor badge only when it gives more
// than its plain count, and the goods it lists stay in sight.
TEST_F(DevMapFeaturesClientTest, TheCoinsShopsLotsShowTheirGoodsAndAFactorBadgeOnlyAboveTheirPlainCount) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap());
    ASSERT_TRUE(Until([&] { return Press("ButtonCoinsShop"); })) << Dump();
    Varko::Shop::ShopPopup* shop = nullptr;
    ASSERT_TRUE(Until([&] { return (shop = FindLive<Varko::Shop::ShopPopup>()) != nullptr && shop->Shown(); })) << Dump();
    Frame();
    int lots = 0;
    for (auto* lot : shop->GetGameObject().GetComponentsInChildren<Varko::Shop::ShopLotView>()) {
        if (lot->ShopLot() == nullptr || lot->lotFactorView.Get() == nullptr) continue;
        ++lots;
        EXPECT_EQ(Seen(lot->lotFactorView->GetGameObject()), lot->LotFactor() > 1) << lot->ShopLot()->InternalId();
        if (auto* pack = lot->itemOrBonusPackView.Get()) {
            for (auto* slot : pack->ItemOrBonusViews()) EXPECT_TRUE(Seen(slot->GetGameObject())) << lot->ShopLot()->InternalId();
        }
    }
    EXPECT_GT(lots, 0) << Dump();
}

// The tutorial's item: the client runs the tutorial at the dev server's step, and the finish
// removes the item, which ends it.
TEST_F(DevMapFeaturesClientTest, TheTutorialRunsAtItsStepUntilItsFinishRemovesTheItem) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap([](DevPlayer& player) { player.tutorial = true; }));
    Varko::Tutorial::TutorialManager& tutorial = Context().Tutorial();
    ASSERT_TRUE(tutorial.Active()) << Dump();
    EXPECT_EQ(tutorial.ActiveStepNumber(), Varko::DevServer::DevTutorial::StartStep);
    EXPECT_FALSE(Logged("[OfferController] [Trigger] SessionStart")) << "no offer while the tutorial runs";
    tutorial.FinishTutorial();
    ASSERT_TRUE(Until([&] { return !tutorial.Active(); })) << Dump();
    EXPECT_TRUE(Logged("[Tutorial] Tutorial inactive"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
