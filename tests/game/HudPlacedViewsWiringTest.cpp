// Views of the player's state, the HUD and the slot screen as the composed client places them:
// each is found on the screen whose template carries it and driven there by its button.

#include <cstdint>
#include <string>
#include <vector>

#include "challenges/tournament/TournamentScoresEffect.h"
#include "cheats/console/CheatPopupGesture.h"
#include "core/counters/Counters.h"
#include "core/features/ChallengeId.h"
#include "core/items.pb.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/GameDirector.h"
#include "hud/bars/CoinsCounter.h"
#include "hud/bars/DiamondsCounter.h"
#include "hud/effects/AnimationStartRandomDelay.h"
#include "hud/effects/BannerVipFX.h"
#include "hud/effects/ControllerParticleFX.h"
#include "hud/effects/LightSweepController.h"
#include "hud/effects/ParticleSystem_StartRandomDelay.h"
#include "hud/effects/ParticlrSystem_PingPongAnim.h"
#include "hud/effects/PlayRandomAnimations.h"
#include "hud/effects/ShakePosition.h"
#include "hud/effects/ShakeRotation.h"
#include "hud/effects/ShakeScale.h"
#include "hud/level/LevelInfoBar.h"
#include "hud/menu/JackpotSwitchAvailability.h"
#include "hud/menu/MainMenuEventCounter.h"
#include "locations/map/GlobalMap.h"
#include "engine/render/ParticleSystem.h"
#include "game/config.pb.h"
#include "peers/items/StateFlags.h"
#include "progression/level/LevelUpPopup.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ConsumableItemView.h"
#include "progression/profiles/ProfileForm.h"
#include "progression/questionnaire/view/QuestionnaireBadge.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/HintObject.h"
#include "server/protocol/Enums.h"
#include "shop/IShopViewContext.h"
#include "services/web/WebRecords.h"
#include "slot/bets/BetInfoView.h"
#include "slot/bets/RaidTargetView.h"
#include "slot/bonuses/views/BanditExtraSlotBadge.h"
#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/views/ScoresBooster.h"
#include "slot/bonusslots/BonusSlotPopups.h"
#include "slot/events/PersonalEventInfo.h"
#include "slot/events/PersonalEventInfoShort.h"
#include "slot/events/PersonalEventSign.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipActivator.h"
#include "slot/vip/VipBuyButton.h"
#include "slot/vip/VipTakeRewardsButton.h"
#include "engine/ui/Canvas.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "tests/support/client/ItemDescriptors.h"
#include "widgets/effects/EffectSystem.h"

namespace VarkoTest {
namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;

// Both numbers get their class from the descriptors a test passes in, such as {kBonusItem,
// ItemClass::bonus}. A test that uses one of them in an item must also describe it.
constexpr auto kBonusItem = static_cast<ItemType>(200);
constexpr auto kPremiumType = static_cast<ItemType>(300);

/// Packed reward: `n` of `type`.
std::int32_t Packed(ItemType type, std::int32_t n) { return (static_cast<std::int32_t>(type) << 18) | n; }

// False covers three cases: no object, no button on it, or a button that refuses the press. Where
// a test expects false, it therefore checks first that the object exists, or a wrong path would
// pass as a refused tap.
bool Click(Engine::GameObject* object) {
    auto* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
    return button != nullptr && button->Click();
}

// Adds to the game fixture the items these tests share and the way into the slot screen. A test
// fills descriptors and initialItems before StartGame, then waits until the client runs and drives
// the views through their buttons.
class HudPlacedViewsWiringTest : public GameTest {
protected:
    static TypeDescriptor Location() {
        TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
        // Describes the state flags on the type, so that a state number packed by StateFlags, such
        // as claim with active, can be read back from a location item.
        StateFlags::Describe(location.desc);
        return location;
    }
    // Adds a running bonus of one hour: the end and the duration are both 3,600,000 ms. The kind
    // goes into num1 and its strength into num2, for example 1500 for a coins factor.
    static void Bonus(MsgItems::ItemList& list, std::int32_t id, BonusType type, std::int32_t num2) {
        auto& bonus = Record(list, id, kBonusItem);
        bonus.set_num1(static_cast<std::int32_t>(type));
        bonus.set_num2(num2);
        NamedLong(bonus, "timeTo", 3'600'000);
        NamedLong(bonus, "duration", 3'600'000);
    }
    [[nodiscard]] static Engine::GameObject* FindOnScreen(const char* name) {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (root->IsDestroyRequested()) continue;
            if (Engine::GameObject* found = FindIn(*root, name)) return found;
        }
        return nullptr;
    }
    [[nodiscard]] static Engine::GameObject* FindIn(Engine::GameObject& object, const char* name) {
        if (!object.ActiveInHierarchy()) return nullptr;
        if (object.Name() == name) return &object;
        for (Engine::GameObject* child : object.Children()) {
            if (Engine::GameObject* found = FindIn(*child, name)) return found;
        }
        return nullptr;
    }
    /// The first location and its slot machine (#30): ten energy, bet 1.
    static void AddLocationWithSlotMachine(MsgItems::ItemList& list) {
        // Static and with the signature of initialItems, so that tests can assign it directly when
        // they need nothing more; others call it first and add their own records.
        Record(list, 1, ItemType::fieldLocation);
        auto& slot = Record(list, 30, ItemType::bandit);
        slot.set_num1(10);
        slot.set_num2(1);
    }
    /// Opens the first location's slot machine once the server names the location, whose bundle
    /// carries the screen.
    void EnterFirstSlotMachine() {
        // Call it once the slot machine's aspect exists. The location's name goes out first, two
        // frames let the client take it in, and then the slot screen is opened.
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.add_locations("Harbour");
        peer->Send(shared);
        Frame();
        Frame();
        EnterSlotScreen();
    }
    void EnterSlotScreen() {
        // The tap is the wait condition: it is tried again until the map's button takes it, and
        // the first accepted tap ends the wait, so the screen is opened once.
        ASSERT_TRUE(RunUntil([&] { return Click(OnTop("ButtonBandit")); })) << Dump();
        // Seeing the roll button is not enough. While the navigation guard is up, the change of
        // screens is still under way, so the wait lasts until it drops and later taps reach a
        // settled screen.
        ASSERT_TRUE(RunUntil([&] { return OnTop("ButtonRoll") != nullptr && !Context().NavigationManager().NavigationGuard(); }))
            << Dump();
    }
};

TEST_F(HudPlacedViewsWiringTest, ATapOnALevelPrizeFliesItToTheHud) {
    descriptors = Descriptors({{ItemType::level, ItemClass::level}});
    initialItems = [](MsgItems::ItemList& list) {
        auto& level = Record(list, 3, ItemType::level);
        level.set_num1(6);
        level.set_num2(4);
        level.add_nums(0);
        // The second entry of nums is a packed reward: energy in the high bits and 5 in the low
        // ones. It is what the pop-up offers as Reward0, and the amount checked at the end.
        level.add_nums(Packed(ItemType::energy, 5));
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    // The count of shown level-up pop-ups is put at a known zero before the director is asked to
    // show one.
    Context().GetCounters().SetValue(Varko::Core::CounterID::NumLevelUpPopups, 0);
    std::vector<std::int64_t> energy;
    Context().EffectSystem().evSetCounter().Subscribe([&](ItemType type, std::int64_t delta, float) {
        // Other counters may move as well; only energy is kept, so the comparison below sees
        // nothing else.
        if (type == ItemType::energy) energy.push_back(delta);
    });
    ASSERT_TRUE(Context().Director().TryShowLevelUpPopup());
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Player::LevelUpPopup>() != nullptr; })) << Dump();
    Frame();
    auto* popup = FindLive<Varko::Player::LevelUpPopup>();
    ASSERT_TRUE(Click(popup->GetGameObject().Find("Rewards/Reward0"))) << Dump();
    EXPECT_TRUE(RunUntil([&] { return !energy.empty(); })) << Dump();
    // The whole list is compared, not just its first entry: a prize counted twice would give {5,
    // 5} by now and fail.
    EXPECT_EQ(energy, (std::vector<std::int64_t>{5})) << "the prize reached the HUD and counted there";
    EXPECT_TRUE(Logged("[ItemOrBonusDeliveryPopup] [BlockBars]"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(HudPlacedViewsWiringTest, TheProfileFormShowsTheConsumablesAndTheVipBuyButton) {
    descriptors = Descriptors({{ItemType::coins, ItemClass::coins}, {ItemType::level, ItemClass::level}});
    initialItems = [](MsgItems::ItemList& list) {
        Record(list, 1, ItemType::coins).set_num3(7);
        auto& level = Record(list, 3, ItemType::level);
        level.set_num1(4);
        level.set_num2(4);
        level.add_nums(0);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    Varko::Profiles::View::ProfileForm::Show(Context().PopUpFactory(), &Context().Player(), Varko::Services::UserDesc{});
    // The form may take some frames to come up. One more frame after it is found lets its views
    // fill before they are read.
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Profiles::View::ProfileForm>() != nullptr; })) << Dump();
    Frame();
    Engine::GameObject& form = FindLive<Varko::Profiles::View::ProfileForm>()->GetGameObject();
    auto* coins = form.Find("Consumables/Coins")->GetComponent<Varko::Profiles::VIew::ConsumableItemView>();
    ASSERT_NE(coins, nullptr);
    // Compared with the player's own figure and not with a fixed number, so the check holds
    // however the coins are derived from the item.
    EXPECT_EQ(coins->Count(), Context().Player().Coins());
    EXPECT_NE(form.Find("Consumables/Diamonds"), nullptr);
    auto* vip = form.Find("ButtonVipBuy")->GetComponent<Varko::Profiles::View::VipBuyButton>();
    ASSERT_NE(vip, nullptr);
    EXPECT_FALSE(vip->CanBuyVip()) << "no VIP lot in the shop";
    // The button takes the tap even though nothing can be bought. The rule under test is that the
    // tap then has no effect, not that the button is disabled.
    EXPECT_TRUE(Click(&vip->GetGameObject()));
    Frame();
    EXPECT_FALSE(HasObject("VipOffer")) << "a tap without a lot opens nothing";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The slot screen carries the extra-symbol badge and the personal-event sign: the badge shows the
// running extra symbol and opens the list of them; the sign opens the short window, which leads
// on to the long one.
TEST_F(HudPlacedViewsWiringTest, TheSlotScreensBadgeAndSignOpenTheirWindows) {
    // The bandit type lists the symbols of its barrel. Diamond and Coin, which the bonus and the
    // personal event below refer to, are both among them.
    descriptors = Descriptors({Location(), TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Diamond,Coin,Bag"),
                               {kBonusItem, ItemClass::bonus},
                               {ItemType::personalEventChain, ItemClass::personalEvent}});
    initialItems = [](MsgItems::ItemList& list) {
        AddLocationWithSlotMachine(list);
        Bonus(list, 40, BonusType::BanditAddDiamonds, 1000);
        auto& event = Record(list, 50, ItemType::personalEventChain);
        event.set_name("spring");
        // The event is tied to the Coin symbol. Its end time and duration are set as well, since
        // the sign's "Enabled" state is expected for a timed event.
        event.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BanditSlot::Coin));
        event.set_num3(4);
        event.set_num4(12);
        NamedLong(event, "timeTo", 3'600'000);
        NamedLong(event, "duration", 7'200'000);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    // The gameplay loop may run before the slot machine's item has become an aspect. The test
    // waits for both, because opening the slot screen depends on the machine being there.
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    EnterFirstSlotMachine();
    Frame();

    auto* badge = OnTop<Varko::Bonuses::BanditExtraSlotBadge>("ExtraSlotBadge");
    ASSERT_NE(badge, nullptr) << Dump();
    // Shown is optional and empty when no extra symbol runs, so the test stops here before reading
    // the bonus type through it.
    ASSERT_TRUE(badge->Shown().has_value()) << "the running extra symbol is shown";
    EXPECT_EQ(badge->Shown()->bonusType, BonusType::BanditAddDiamonds);
    ASSERT_TRUE(Click(OnTop("ExtraSlotBadge/ButtonExtraSlots")));
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Bandit::BonusSlotInfoPopup>() != nullptr; })) << Dump();

    auto* sign = OnTop<Varko::Bandit::PersonalEventSign>("PersonalEventSign");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->GetGameObject().GetComponent<Engine::Animator>()->GetBool("Enabled")) << "a timed event runs";
    ASSERT_TRUE(Click(OnTop("PersonalEventSign/ButtonPersonalEvent")));
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Bandit::PersonalEventInfoShort>() != nullptr; })) << Dump();
    // The short window has just been found; a frame passes before its button is looked up and
    // tapped.
    Frame();
    ASSERT_TRUE(Click(FindLive<Varko::Bandit::PersonalEventInfoShort>()->GetGameObject().Find("ButtonMore")));
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Bandit::PersonalEventInfo>() != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowPersonalEventInfo]"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The map's HUD: the collect-all button collects every location's defence reward while VIP runs;
// the VIP sale switch hides its button while VIP runs; the score booster shows the score bonus
// and opens its information window.
TEST_F(HudPlacedViewsWiringTest, TheHudsCollectAllVipSwitchAndScoreBoosterWork) {
    descriptors = Descriptors({Location(), {kPremiumType, ItemClass::premium}, {kBonusItem, ItemClass::bonus}});
    initialItems = [](MsgItems::ItemList& list) {
        // The location has a reward to claim and is active. This is the reward the collect-all
        // button must find; without it hasRewardsOnLocations would have nothing to report.
        Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.claim = true, .active = true}.State());
        auto& premium = Record(list, 90, kPremiumType);
        premium.set_num1(static_cast<std::int32_t>(BonusType::Premium));
        premium.set_num2(8);  // CollectAll
        NamedLong(premium, "timeTo", 30LL * 86'400'000);
        NamedLong(premium, "duration", 30LL * 86'400'000);
        Bonus(list, 41, BonusType::ScoresFactor, 1130);
    };
    StartGame();
    // Started alone does not mean that the premium item has been taken in. The checks below depend
    // on VIP, so the wait covers both.
    ASSERT_TRUE(RunUntil([&] { return Started() && Context().PremiumMode().IsEnabled(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return OnTop("HUD/ButtonCollectAll") != nullptr; })) << Dump();
    Frame();
    auto* collect = OnTop<Varko::Bonuses::VipTakeRewardsButton>("HUD/ButtonCollectAll");
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->hasRewardsOnLocations);
    ASSERT_TRUE(Click(&collect->GetGameObject())) << "interactable: a reward waits and VIP runs";
    EXPECT_TRUE(GroupHidden(OnTop("HUD/ButtonCollectAll/VipBadge"))) << "VIP runs: no VIP badge on the button";
    EXPECT_TRUE(Logged("[VipTakeRewardsButton] CollectAll"));

    EXPECT_NE(OnTop<Varko::Util::UI::VipActivator>("HUD/VipSale"), nullptr);
    EXPECT_FALSE(OnTop("HUD/VipSale/ButtonVipOffer")->ActiveSelf()) << "VIP runs: nothing to sell";

    auto* scores = OnTop<Varko::Bonuses::ScoresBooster>("HUD/ScoresBooster");
    ASSERT_NE(scores, nullptr);
    // The booster is looked up by its tag as well, and both ways must lead to the same object,
    // since other code can reach it through the tag.
    EXPECT_EQ(Engine::GameObject::FindWithTag("Varko/UI/ScoresBonus"), &scores->GetGameObject());
    EXPECT_TRUE(scores->Visibility()) << "the score bonus runs";
    // Points won while it runs: the points effect plays the booster as its boost sets off.
    {
        auto* effect = Engine::GameObject::Create("ScoreFx")->AddComponent<Varko::Tournament::TournamentScoresEffect>();
        effect->Init(120, {});
        ASSERT_NE(scores->animator.Get(), nullptr);
        // The trigger may still be set from earlier. Clearing it first means that finding it set
        // afterwards can only be the work of OnShowBooster.
        scores->animator.Get()->ResetTrigger("Effect");
        effect->OnShowBooster();
        EXPECT_TRUE(scores->animator.Get()->IsTriggerSet("Effect")) << Dump();
        // The effect was made only for this check. It is destroyed, and one frame passes before
        // the test goes on with the booster's button.
        Engine::Object::Destroy(&effect->GetGameObject());
        Frame();
    }
    ASSERT_TRUE(Click(OnTop("HUD/ScoresBooster/ButtonScoresBooster")));
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Bonuses::BonusInfoPopup>() != nullptr; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The map's HUD is put away while the slot screen is on top and comes back with the map: the
// boosters of the running bonuses and the full bank's notice are still seen and the boosters
// still take their taps, although no bonus and no bank changed meanwhile.
TEST_F(HudPlacedViewsWiringTest, TheHudsBoostersAndBankNoticeStayAfterATripToTheSlotScreen) {
    descriptors = Descriptors({Location(), TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Diamond,Coin,Bag"),
                               {kBonusItem, ItemClass::bonus},
                               TypeDescriptor(ItemType::piggyBank, ItemClass::piggyBank).Flag("claim", true, 1601)});
    initialItems = [](MsgItems::ItemList& list) {
        AddLocationWithSlotMachine(list);
        // Three bonuses run at once, one for each booster of the table below, so each part has its
        // own reason to be seen.
        Bonus(list, 40, BonusType::BanditCoinsFactor, 1500);
        Bonus(list, 41, BonusType::BanditGoldFactor, 2000);
        Bonus(list, 42, BonusType::ScoresFactor, 1130);
        Record(list, 60, ItemType::piggyBank).set_state(1601);  // full
    };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    struct Case {
        const char* path;
        const char* button;  // the part's own button, when it has one
    };
    constexpr Case kParts[] = {{"HUD/CoinsBooster", "ButtonCoinsBooster"},
                               {"HUD/GoldBooster", "ButtonGoldBoosterInfo"},
                               {"HUD/ScoresBooster", "ButtonScoresBooster"},
                               {"HUD/PiggyBankNotification", nullptr}};
    // Used twice, before and after the trip, so both visits are held to the same rules: fully
    // opaque, open to raycasts, and with a button that can be used. An ASSERT inside ends only
    // this lambda; the text in when tells which visit failed.
    const auto expectShown = [&](const char* when) {
        for (const Case& c : kParts) {
            Engine::GameObject* part = OnTop(c.path);
            ASSERT_NE(part, nullptr) << c.path << Dump();
            EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*part), 1.0F) << c.path << " " << when;
            EXPECT_TRUE(Engine::CanvasGroup::AllowsRaycasts(*part)) << c.path << " " << when;
            if (c.button != nullptr) {
                EXPECT_TRUE(Engine::CanvasGroup::AllowsInteraction(*part->Find(c.button))) << c.path << " takes its tap " << when;
            }
        }
    };
    // The bank's notice is the last thing waited for, and the navigation guard must be down, so
    // the first visit is checked on a settled map.
    ASSERT_TRUE(RunUntil([&] { return OnTop("HUD/PiggyBankNotification") != nullptr && !Context().NavigationManager().NavigationGuard(); }))
        << Dump();
    Frame();
    expectShown("on the first visit");

    EnterFirstSlotMachine();
    Frame();
    ASSERT_TRUE(Click(OnTop("ButtonBack")));
    // The way back is a change of screens too, so the wait again asks for a HUD part and a lowered
    // guard; two frames then let the returned HUD update before it is checked.
    ASSERT_TRUE(RunUntil([&] { return OnTop("HUD/ScoresBooster") != nullptr && !Context().NavigationManager().NavigationGuard(); }))
        << Dump();
    Frame();
    Frame();
    expectShown("after the slot screen");
    // Being visible is not proof that a tap gets through, so one booster is really pressed after
    // the trip and must open its window.
    ASSERT_TRUE(Click(OnTop("HUD/ScoresBooster/ButtonScoresBooster")));
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Bonuses::BonusInfoPopup>() != nullptr; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The parts a flag shows stay out of sight, and take no tap, while nothing calls for them: no
// bonus for the boosters, no full bank, no box, no world shield, no playable jackpot, no extra
// symbol, no event, a bet of 1 and no bet change; and their animators rest. The score line shows
// from the screen's start.
TEST_F(HudPlacedViewsWiringTest, FlaggedPartsStayHiddenWhileNothingCallsForThem) {
    // Just the location and the slot machine are described, and no other item is sent: this
    // absence is what keeps the parts hidden.
    descriptors = Descriptors({Location(), TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Diamond,Coin,Bag")});
    initialItems = AddLocationWithSlotMachine;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return OnTop("HUD/ButtonShields") != nullptr; })) << Dump();
    Frame();
    struct Case {
        const char* path;
        const char* button;  // the part's own button, when it has one
    };
    // A part must exist and still be out of sight and reach. The existence check comes first,
    // because a wrong path would otherwise pass as hidden. Where the part has a button of its own,
    // a real press is tried and must be refused.
    const auto expectHidden = [&](const Case& c) {
        Engine::GameObject* part = OnTop(c.path);
        ASSERT_NE(part, nullptr) << c.path << Dump();
        EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*part), 0.0F) << c.path;
        EXPECT_FALSE(Engine::CanvasGroup::AllowsRaycasts(*part)) << c.path;
        if (c.button != nullptr) {
            EXPECT_FALSE(Click(part->Find(c.button))) << c.path << " takes no tap";
        }
    };
    for (const Case c : {Case{"HUD/GoldBooster", "ButtonGoldBoosterInfo"}, Case{"HUD/CoinsBooster", "ButtonCoinsBooster"},
                         Case{"HUD/ScoresBooster", "ButtonScoresBooster"}, Case{"HUD/PiggyBankNotification", nullptr},
                         Case{"HUD/JackpotBar/Cta", nullptr}}) {
        expectHidden(c);
    }
    Engine::GameObject* boxes = OnTop("HUD/VarkoBoxNotification");
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*boxes), 0.0F);
    // The notice is itself the button, so the press goes to the object and not to a child, and it
    // is checked apart from the parts in the list above. The shield button below is treated the
    // same way.
    EXPECT_FALSE(Click(boxes)) << "no box waits: the notice opens no shop";
    Engine::GameObject* shields = OnTop("HUD/ButtonShields");
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*shields), 0.0F);
    EXPECT_FALSE(Click(shields)) << "no world shield: the button opens nothing";
    // A part its flag's state holds hidden costs nothing per frame: once its state's behaviours
    // have run, its animator rests.
    Frame();
    Frame();
    // Invisible is not the same as idle: an animator can keep running behind a zero alpha. Each
    // one is therefore asked whether it rests, after two frames in which its state could settle.
    for (const char* path : {"HUD/GoldBooster", "HUD/CoinsBooster", "HUD/ScoresBooster", "HUD/PiggyBankNotification",
                             "HUD/VarkoBoxNotification", "HUD/ButtonShields", "HUD/JackpotBar"}) {
        auto* animator = OnTop<Engine::Animator>(path);
        ASSERT_NE(animator, nullptr) << path;
        EXPECT_TRUE(animator->IsResting()) << path;
    }
    // So do the HUD's counters while they do not count, and its badges while nothing changes them.
    const Engine::Component* still[] = {FindLive<Varko::Hud::CoinsCounter>(), FindLive<Varko::Hud::DiamondsCounter>(),
                                        FindLive<Varko::Hud::LevelInfoBar>(), FindLive<Varko::Hud::MainMenuEventCounter>()};
    for (const Engine::Component* component : still) {
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->UpdatesPaused()) << component->GetGameObject().Name();
    }
    // The cheat gesture waits for a touch, the survey's badge for its next bubble and the map for
    // a drag or a pop-up; the map's canvases are off the late stage until a layout changes.
    const Engine::Component* waiting[] = {FindLive<Varko::Cheats::CheatPopupGesture>(),
                                          FindLive<Varko::Questionnaire::QuestionnaireBadge>(),
                                          FindLive<Varko::Locations::GlobalMap>()};
    for (const Engine::Component* component : waiting) {
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->UpdatesPaused()) << component->GetGameObject().Name();
    }
    std::size_t canvases = 0;
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        // Roots about to be destroyed or switched off are left out, since the rule concerns the
        // canvases of the screen now shown.
        if (root->IsDestroyRequested() || !root->ActiveInHierarchy()) continue;
        for (const Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>()) {
            ++canvases;
            EXPECT_TRUE(canvas->LateUpdatesPaused()) << canvas->GetGameObject().Name();
        }
    }
    // With no canvas found, the loop above would have checked nothing; this line keeps that from
    // counting as success.
    EXPECT_GT(canvases, 0U);

    EnterFirstSlotMachine();
    Frame();
    // The same rules for the slot screen's own parts. The gold booster and the jackpot's call to
    // action exist here too, under paths without the HUD prefix.
    for (const Case c : {Case{"BetInfo", nullptr}, Case{"RaidTarget/Bet", nullptr}, Case{"ExtraSlotBadge", "ButtonExtraSlots"},
                         Case{"PersonalEventSign", "ButtonPersonalEvent"}, Case{"GoldBooster", "ButtonGoldBoosterInfo"},
                         Case{"JackpotBar/Cta", nullptr}}) {
        expectHidden(c);
    }
    Engine::GameObject* score = OnTop("Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*score), 1.0F) << "the screen's start shows the score line";
    // A bet raised above 1 shows the bet pop-up and the bet under the raid target.
    auto* betInfo = OnTop<Varko::Bandit::BetInfoView>("BetInfo");
    auto* raidTarget = OnTop<Varko::Bandit::RaidTargetView>("RaidTarget");
    ASSERT_NE(betInfo, nullptr);
    ASSERT_NE(raidTarget, nullptr);
    // Three is the bet used to cross the limit of one. Both views were just checked as hidden, so
    // their full alpha after the next frame comes from these two calls.
    betInfo->Show(3);
    raidTarget->SetBet(3, false);
    Frame();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(betInfo->GetGameObject()), 1.0F);
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*OnTop("RaidTarget/Bet")), 1.0F);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The slot screen's hint arrows are hint markers: a spin hides the tap-to-spin arrow through its
// marker's state, the arrow's object staying on.
TEST_F(HudPlacedViewsWiringTest, TheSlotScreensArrowsAreHintMarkers) {
    descriptors = Descriptors({Location(), TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Diamond,Coin,Bag")});
    initialItems = AddLocationWithSlotMachine;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    EnterFirstSlotMachine();
    // All four arrows must carry the marker component, or a hint could not steer them. One of them
    // is then followed through a spin.
    for (const char* arrow : {"TapToSpinArrow", "AutoSpinArrow", "NoEnergyArrow", "JackpotArrow"}) {
        Engine::GameObject* marker = OnTop(arrow);
        ASSERT_NE(marker, nullptr) << arrow;
        EXPECT_NE(marker->GetComponent<Varko::Tutorial::HintObject>(), nullptr) << arrow;
    }
    ASSERT_TRUE(Click(OnTop("ButtonRoll")));
    // The arrow is to be hidden by the spin itself, so the test waits until the spin command is on
    // its way before it reads the marker.
    ASSERT_TRUE(RunUntil([&] { return Logged("TrySpin/// sending Spin Command"); })) << Dump();
    Engine::GameObject* tapToSpin = OnTop("TapToSpinArrow");
    EXPECT_EQ(tapToSpin->GetComponent<Varko::Tutorial::HintObject>()->State(), Varko::Tutorial::HintObjectState::Hidden);
    // The marker drives its animator with a number: 2 goes with Hidden here, and 1 goes with Shown
    // in the test of the map's arrow.
    EXPECT_EQ(tapToSpin->GetComponent<Engine::Animator>()->GetInteger("State"), 2);
    EXPECT_TRUE(tapToSpin->ActiveSelf()) << "the marker hides it, not its object";
    // The state changes at once, but the alpha is read after a frame, when the animator has been
    // able to apply it.
    Frame();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*tapToSpin), 0.0F) << "a hidden arrow is not drawn";
    EXPECT_FALSE(Engine::CanvasGroup::AllowsRaycasts(*tapToSpin));
    // An arrow whose hint never came stays out of sight.
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*OnTop("JackpotArrow")), 0.0F);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The map's "noEnergy" arrow is a hint marker: the map shows it while the hint is on and hides it,
// through its marker, when it comes back with the hint over.
TEST_F(HudPlacedViewsWiringTest, TheMapsNoEnergyArrowIsAHintMarker) {
    constexpr std::int32_t kHint = 11;
    // State 1 maps to an active hint, and the second Flag gives false for the rest. The item
    // starts with 1 and is later sent again with 0, which switches the hint off.
    descriptors = Descriptors({TypeDescriptor(ItemType::hintNoEnergy, ItemClass::hint).Text("key", "noEnergy").Flag("active", true, 1).Flag("active", false)});
    initialItems = [](MsgItems::ItemList& list) { Record(list, kHint, ItemType::hintNoEnergy).set_state(1); };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return OnTop("NoEnergyArrow") != nullptr && !Context().NavigationManager().NavigationGuard(); })) << Dump();
    Frame();
    Engine::GameObject* arrow = OnTop("NoEnergyArrow");
    auto* marker = arrow->GetComponent<Varko::Tutorial::HintObject>();
    ASSERT_NE(marker, nullptr);
    // The marker, the animator and the drawn alpha are checked one after another, so a failure
    // shows which link of the chain broke.
    EXPECT_TRUE(arrow->ActiveInHierarchy());
    EXPECT_EQ(marker->State(), Varko::Tutorial::HintObjectState::Shown);
    EXPECT_EQ(arrow->GetComponent<Engine::Animator>()->GetInteger("State"), 1);
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*arrow), 1.0F) << "the hint's arrow is drawn";

    // Once the hint is over, the map shown next hides its arrow.
    MsgItems::ItemList over;
    over.set_game_time(2000);
    Record(over, kHint, ItemType::hintNoEnergy).set_state(0);
    peer->Send(over);
    // The hint must be over before the map is opened again; otherwise the new map would still have
    // reason to show its arrow.
    ASSERT_TRUE(RunUntil([&] { return !Context().HintManager().CheckHintActive("noEnergy"); })) << Dump();
    // A raw pointer cannot tell whether its object still exists. The Ref gives null once the old
    // arrow is destroyed, and the wait below uses this to recognise the new map.
    const Engine::Ref<Engine::GameObject> shown(arrow);
    ASSERT_TRUE(Context().NavigationManager().NavigateHome().IsRunning());
    Varko::Tutorial::HintObject* next = nullptr;
    // Both maps have an arrow of the same name. The look-up is repeated on every try, and the
    // result is accepted only when the old arrow is gone, so next belongs to the new map and is
    // read after the guard has dropped.
    ASSERT_TRUE(RunUntil([&] {
        next = OnTop<Varko::Tutorial::HintObject>("NoEnergyArrow");
        return shown.Get() == nullptr && next != nullptr && !Context().NavigationManager().NavigationGuard();
    })) << Dump();
    EXPECT_EQ(next->State(), Varko::Tutorial::HintObjectState::Hidden);
    EXPECT_EQ(next->GetGameObject().GetComponent<Engine::Animator>()->GetInteger("State"), 2);
    Frame();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(next->GetGameObject()), 0.0F) << "the arrow of a hint that is over is gone";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The HUD's jackpot switch follows the "jackpot" hint: an inactive hint turns the HUD animator's
// "JackpotIsActive" off and puts the HUD's jackpot bar out of sight and reach, its activation
// brings the bar back.
TEST_F(HudPlacedViewsWiringTest, TheHudsJackpotSwitchFollowsTheJackpotHint) {
    constexpr std::int32_t kHint = 10;
    descriptors = Descriptors({TypeDescriptor(ItemType::hintJackpot, ItemClass::hint).Text("key", "jackpot").Flag("active", true, 1).Flag("active", false)});
    // No state is set here, so the hint exists but is not active. That differs from having no hint
    // at all, and it is the case that holds the bar back.
    initialItems = [](MsgItems::ItemList& list) { Record(list, kHint, ItemType::hintJackpot); };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return OnTop("HUD") != nullptr; })) << Dump();
    Engine::GameObject* hud = OnTop("HUD");
    ASSERT_NE(hud->GetComponent<Varko::Hud::JackpotSwitchAvailability>(), nullptr);
    // Kept for the whole test: the HUD stays on screen, so the later message must change this same
    // animator.
    auto* animator = hud->GetComponent<Engine::Animator>();
    EXPECT_FALSE(animator->GetBool("JackpotIsActive")) << "the hint exists and is not active";
    Frame();
    Engine::GameObject* bar = hud->Find("JackpotBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(GroupHidden(bar)) << "no jackpot bar while the hint holds it back";
    // A bar that is merely transparent could still take a press. The refused click shows that it
    // is out of reach too.
    EXPECT_FALSE(bar->Find("ButtonJackpot")->GetComponent<Engine::Button>()->Click());
    MsgItems::ItemList list;
    list.set_game_time(2000);
    // The same id is sent again with state 1, so the item is changed and not added, and the hint
    // turns active while the map stays open.
    Record(list, kHint, ItemType::hintJackpot).set_state(1);
    peer->Send(list);
    ASSERT_TRUE(RunUntil([&] { return animator->GetBool("JackpotIsActive"); })) << Dump();
    // The animator's flag turns first and the bar follows, so each has its own wait; pressing
    // right after the flag could come too early.
    ASSERT_TRUE(RunUntil([&] { return GroupShown(bar); })) << Dump();
    EXPECT_TRUE(bar->Find("ButtonJackpot")->GetComponent<Engine::Button>()->Click()) << "the bar takes its tap again";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The shop's bonus views open the running bonus's information window through the game.
TEST_F(HudPlacedViewsWiringTest, TheShopsBonusInformationOpensForARunningBonusOnly) {
    descriptors = Descriptors({Location(), {kBonusItem, ItemClass::bonus}});
    initialItems = [](MsgItems::ItemList& list) {
        Record(list, 1, ItemType::fieldLocation);
        // One bonus runs, a shop factor. The shop-cost kind is left out on purpose, as the case
        // that must be turned down.
        Bonus(list, 41, BonusType::ShopFactor, 1500);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    Varko::Shop::IShopViewContext* installed = Varko::Shop::InstalledShopContextOrNull();
    // The shop reaches the game through this installed context, which can be null, so it is
    // checked before a reference is made from it.
    ASSERT_NE(installed, nullptr);
    Varko::Shop::IShopViewContext& shop = *installed;
    // The refusal is tested before any window is open; the window found later can then belong only
    // to the shop-factor request.
    EXPECT_FALSE(shop.ShowBonusInfoPopup(BonusType::ShopCost)) << "no shop-cost bonus runs";
    ASSERT_TRUE(shop.ShowBonusInfoPopup(BonusType::ShopFactor));
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Bonuses::BonusInfoPopup>() != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowBonusInfoPopup]"));
    // The window must be bound to the running bonus, not just be open.
    EXPECT_NE(FindLive<Varko::Bonuses::BonusInfoPopup>()->BonusAspect(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The decorations of the map and the slot screen run by themselves: the robot turns to a trick,
// the VIP banner sweeps and glows, the smoke's sprite sheet runs there and back; on the slot
// screen the light sweep ends in its sparkle and the jackpot sign plays its wiggle.
TEST_F(HudPlacedViewsWiringTest, TheMapAndTheSlotScreenPlayTheirDecorations) {
    descriptors = Descriptors({Location(), TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Diamond,Coin,Bag")});
    initialItems = AddLocationWithSlotMachine;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    // Reads the name of the current state on the animator's layer 0, for any component that shares
    // its object with an animator. It is used for both the robot and the jackpot sign.
    const auto state = [](Engine::Component* component) {
        return component->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    };

    auto* robot = FindLive<Varko::FX::PlayRandomAnimations>();
    ASSERT_NE(robot, nullptr) << Dump();
    EXPECT_NE(robot->GetGameObject().GetComponent<Varko::FX::ShakeRotation>(), nullptr) << "the axe blow shakes the robot";
    EXPECT_NE(FindLive<Varko::FX::ShakePosition>(), nullptr) << "the boat rocks";
    auto* smoke = FindLive<Varko::FX::ParticlrSystem_PingPongAnim>();
    ASSERT_NE(smoke, nullptr);
    // Two keys can only lead from one value to another. A run there and back needs at least a
    // third key, hence more than two.
    EXPECT_GT(smoke->GetGameObject().GetComponent<Engine::ParticleSystem>()->TextureSheetAnimation().frameOverTime.Length(), 2)
        << "the smoke's frame curve runs there and back";
    auto* banner = OnTop<Varko::FX::BannerVipFX>("HUD/VipSale/ButtonVipOffer/BannerFx");
    // OnTop returns the banner although it is switched off, so its presence and its being hidden
    // can be checked apart.
    ASSERT_NE(banner, nullptr) << "the VIP banner carries its sweep";
    EXPECT_FALSE(banner->GetGameObject().ActiveInHierarchy()) << "no VIP lot: the banner and its sweep are hidden";
    // Which trick comes first is left open, as the choice is random; leaving "Idle" is all that
    // can be asked for.
    ASSERT_TRUE(RunUntil([&] { return state(robot) != "Idle"; })) << "the robot turned to one of its tricks";

    EnterFirstSlotMachine();
    auto* sweep = FindLive<Varko::FX::LightSweepController>();
    ASSERT_NE(sweep, nullptr) << Dump();
    auto* sparkle = sweep->GetGameObject().GetComponent<Varko::FX::ControllerParticleFX>();
    ASSERT_NE(sparkle, nullptr);
    // The sparkle must be off when the screen opens, or finding it on later would not prove that
    // the sweep had reached its end.
    EXPECT_FALSE(sparkle->psObject->ActiveSelf());
    auto* sign = FindLive<Varko::FX::ShakeScale>();
    ASSERT_NE(sign, nullptr);
    EXPECT_NE(sign->GetGameObject().GetComponent<Varko::FX::AnimationStartRandomDelay>(), nullptr);
    EXPECT_NE(FindLive<Varko::FX::ParticleSystem_StartRandomDelay>(), nullptr) << "the glitter";
    // The sweep and the sign's random delay take a while, so these two waits use larger steps of
    // 0.25 s and need fewer frames to get there.
    ASSERT_TRUE(RunUntil([&] { return sparkle->psObject->ActiveSelf(); }, 0.25)) << "the sweep ended in its sparkle";
    ASSERT_TRUE(RunUntil([&] { return state(sign) == "Wiggle"; }, 0.25)) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
