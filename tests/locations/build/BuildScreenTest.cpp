// The build screen frame by frame over the scripted link: the build request, its local effects,
// the answer's card flight and redraw, the progress chests, the completion and the way back.

#include <gtest/gtest.h>

#include "assets/animation/IAnimationComplete.h"
#include "core/features/ITournamentScoresEffect.h"
#include "locations/field/FieldFx.h"
#include "locations/model/FieldItemAspect.h"

#include "tests/locations/build/BuildFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "assets/text/TextFormatEntity.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::NotificationType;
using Varko::Core::CounterID;

// `ActionsOn` takes these two ids to pick out the actions sent for the building or for the
// location; the two constants after them are the action codes expected there.
constexpr std::int32_t kBuildingId = 11;
constexpr std::int32_t kLocationItem = 100;
constexpr std::int32_t kBuyAndActivate = 3;
constexpr std::int32_t kCollect = 4;

/// Stands in for the challenges' scores effect: it completes when it goes, as the real one does.
class ScoresEffect final : public Engine::Component, public Varko::Features::ITournamentScoresEffect {
public:
    ENGINE_CLONEABLE(ScoresEffect)
    void Init(std::int64_t value, std::function<void()> done) override {
        scores = value;
        onComplete = std::move(done);
    }
    // Starts at -1, so a test that reads 40 knows that `Init` ran and passed the value on.
    std::int64_t scores = -1;
    std::function<void()> onComplete;

protected:
    // Destruction is the one place where `onComplete` runs, so a test decides when the effect ends
    // by destroying its object. The check covers an effect destroyed before `Init` gave it a
    // callback.
    void OnDestroy() override {
        if (onComplete) onComplete();
    }
};

/// An advert's coins effect that ends when told.
class AdCoinsEffect final : public Engine::Component, public Varko::Framework::Animation::IAnimationComplete {
public:
    ENGINE_CLONEABLE(AdCoinsEffect)
    Varko::Util::SerializableEvent<>& OnAnimationCompleteEvent() override { return complete; }
    // Sets the flag without raising `complete`, so whoever waits for this effect has to notice the
    // end through `Completed()`.
    void OnAnimationComplete() override { completed = true; }
    [[nodiscard]] bool Completed() const override { return completed; }
    bool completed = false;
    Varko::Util::SerializableEvent<> complete;
};

// `Start` sends the initial state and comes before `OpenScreen` in the tests that use it; `Answer`
// then sends what the server would reply.
class BuildScreenTest : public BuildTest {
protected:
    /// The location (not completed) and one building at level 1 whose level 2 needs `cards` cards.
    void Start(std::int32_t cards, StateFlags buildingFlags = {}, StateFlags locationFlags = {}) {
        auto list = List();
        Location(*list, kLocation, locationFlags);
        // The table has one entry per level, separated by semicolons, and an entry is made of
        // digit pairs: cards held, then how many of them are new. `cards` = 3 gives "10;30;10",
        // three cards for level 2 and none new. Keep `cards` to one digit, or the pair breaks.
        Building(*list, kBuildingId, 0, buildingFlags, 1, "10;" + std::to_string(cards) + "0;10");
        Send(list);
    }

    /// The server's answer to the build: the building one level up.
    void Answer(std::int32_t level = 2, StateFlags flags = {}) {
        auto list = List();
        // The level 2 entry is now "00": the cards held for that level are gone once it has been
        // built.
        Building(*list, kBuildingId, 0, flags, level, "10;00;10");
        Send(list);
    }

    // Field positions count from 1 while the index passed to `Building` counts from 0, so the
    // building sent with index 0 has its card at position 1.
    BuildCard& Card(LocationBuildNew& screen) { return *screen.buildPanel->GetCard(FieldItemPosition{1}); }
};

// The second tap calls the screen's handler directly and not `card.OnClick()`, so the refusal
// checked here is the screen's own. Carriers, purchases and sent actions must all stay as the
// first tap left them.
TEST_F(BuildScreenTest, ASecondTapBeforeTheAnswerIsRefusedAndChangesNothing) {
    Start(3);
    LocationBuildNew& screen = OpenScreen();
    BuildCard& card = Card(screen);
    card.OnClick();
    ASSERT_TRUE(card.BuildingInProcess());
    const std::size_t carriers = build.popUps.carriers.size();
    screen.OnBuildClick(&card);
    // The closing apostrophe is part of the expected log text.
    EXPECT_TRUE(Logged("[LocationBuildNew] [OnBuildClick] Can't build!'"));
    EXPECT_EQ(build.popUps.carriers.size(), carriers);
    EXPECT_EQ(build.purchases, 1);
    EXPECT_EQ(ActionsOn(kBuildingId), (std::vector<std::int32_t>{kBuyAndActivate}));
}

TEST_F(BuildScreenTest, AnAffordableBuildAnimatesThePriceAndFliesOneStarPerCard) {
    Start(3);
    std::vector<std::int64_t> deltas;
    // The expectation inside the subscriber checks a negative `seconds` for each change that
    // arrives. It would pass unnoticed if no event came, which the comparison of `deltas` below
    // rules out.
    build.effects.evSetCounter().Subscribe([&](BrisenKovald::Enums::ItemType, std::int64_t delta, float seconds) {
        deltas.push_back(delta);
        EXPECT_LT(seconds, 0.0F);
    });
    int blocks = 0;
    build.effects.evBarBlock().Subscribe([&] { ++blocks; });
    LocationBuildNew& screen = OpenScreen();
    BuildCard& card = Card(screen);
    ASSERT_EQ(card.CardsCount(), 3);
    card.OnClick();

    EXPECT_EQ(deltas, (std::vector<std::int64_t>{-card.Aspect()->EffectiveNextCost().Num()}));
    // With a price of zero the comparison above would hold without proving that the price was
    // taken off, so a non-zero price is required as well.
    EXPECT_NE(card.Aspect()->EffectiveNextCost().Num(), 0);
    ASSERT_EQ(build.popUps.carriers.size(), 3U);
    std::set<std::string> carriers(build.popUps.carriers.begin(), build.popUps.carriers.end());
    // `rfind` with position 0 can match only at the start of the string, which makes this a prefix
    // test: any carrier whose name begins with "CarrierToPlayer" will do.
    for (const std::string& carrier : carriers) EXPECT_EQ(carrier.rfind("CarrierToPlayer", 0), 0U) << carrier;
    EXPECT_EQ(blocks, 1);
    EXPECT_TRUE(build.effects.BarUpdateBlocked());
    // The landings are recorded callbacks that the test calls by hand. Three stars share a single
    // bar block, so the first two landings leave the bars blocked and the third frees them.
    build.popUps.landings[0]();
    build.popUps.landings[1]();
    EXPECT_TRUE(build.effects.BarUpdateBlocked());
    build.popUps.landings[2]();
    EXPECT_FALSE(build.effects.BarUpdateBlocked());
    // The end of the star flight does not end the build: the card stays in process until the
    // server's answer has been shown.
    EXPECT_TRUE(card.BuildingInProcess());
}

TEST_F(BuildScreenTest, AnUnaffordableBuildIsSentWithoutLocalEffects) {
    Start(3);
    // The request still goes out, leaving the decision to the server, but nothing is anticipated
    // locally: no counter change, no stars, no purchase, and a card that is not left in process.
    build.player.canSpend = false;
    int counts = 0;
    build.effects.evSetCounter().Subscribe([&](auto, auto, auto) { ++counts; });
    LocationBuildNew& screen = OpenScreen();
    Card(screen).OnClick();
    EXPECT_EQ(ActionsOn(kBuildingId), (std::vector<std::int32_t>{kBuyAndActivate}));
    EXPECT_EQ(counts, 0);
    EXPECT_TRUE(build.popUps.carriers.empty());
    EXPECT_FALSE(Card(screen).BuildingInProcess());
    EXPECT_EQ(build.purchases, 0);
}

TEST_F(BuildScreenTest, TheAnswerFliesTheCardToItsSlotThenRedrawsAndCollectsTheWaitingReward) {
    Start(3);
    LocationBuildNew& screen = OpenScreen();
    BuildCard& card = Card(screen);
    card.OnClick();
    ASSERT_TRUE(card.BuildingInProcess());
    auto list = List();
    auto& location = Location(*list, kLocation, {});
    // The location reports a waiting reward in the same message as the new level. Collecting it
    // has to wait for the redraw, so no action on the location is expected until the card has
    // landed.
    Flag(location, "hasProgressReward", true);
    Building(*list, kBuildingId, 0, {}, 2, "10;00;10");
    Send(list);
    EXPECT_TRUE(Logged("[LocationBuildNew] [AnimateBuildProcess]"));
    const auto* slot = screen.Field->SlotOrNull(FieldItemPosition{1});
    ASSERT_NE(slot, nullptr);
    // The model already holds level 2 here, but the field still shows level 1, because the redraw
    // belongs to the end of the card's flight.
    EXPECT_EQ(slot->Desc.Level.value, 1) << "the building waits for its card";
    EXPECT_TRUE(ActionsOn(kLocationItem).empty());
    Frame(0.1, 4);
    // The slot is looked up again, so the check does not depend on the redraw having kept the
    // object that `slot` points to.
    EXPECT_EQ(screen.Field->SlotOrNull(FieldItemPosition{1})->Desc.Level.value, 2);
    EXPECT_FALSE(card.BuildingInProcess());
    EXPECT_EQ(ActionsOn(kLocationItem), (std::vector<std::int32_t>{kCollect}));
}

TEST_F(BuildScreenTest, TwoProgressRewardsQueueTwoChestsEachHoldingABarBlockUntilItCloses) {
    Start(0);
    LocationBuildNew& screen = OpenScreen();
    auto list = List();
    auto& location = Location(*list, kLocation, {});
    Named(location, "nextProgressReward0", 50);
    Named(location, "nextProgressReward1", 75);
    Named(location, "nextProgressReward2", 100);
    // The thresholds are the location's before its rewards come (the screen's gift bar has read
    // them already).
    Send(list);
    list = List();
    for (const std::int32_t percent : {25, 50}) {
        auto& notify = Notify(*list, NotificationType::LocationProgressReward, {Packed(BrisenKovald::Enums::ItemType::coins, 7)});
        notify.set_arg1(kLocation);
        notify.set_arg2(percent);
    }
    Send(list);
    // Both blocks are taken when the message arrives, before the queue has shown any chest, so the
    // bars cannot run ahead of the rewards. The screen's own tally and the shared counter have to
    // agree.
    EXPECT_EQ(screen.BarsBlocked(), 2);
    EXPECT_EQ(build.effects.BarBlockCounter(), 2);
    queue.Bump();
    ASSERT_EQ(build.popUps.chests.size(), 2U);
    EXPECT_EQ(build.popUps.chests[0].prizeIndex, 2);
    EXPECT_EQ(build.popUps.chests[1].prizeIndex, 2);
    // Closing the first chest gives back its own block and no more: 2 becomes 1.
    build.popUps.chests[0].onComplete();
    EXPECT_EQ(build.effects.BarBlockCounter(), 1);
    // The second chest is still open when the screen goes, so the screen has to return that
    // remaining block itself.
    Engine::Object::Destroy(&screen.GetGameObject());
    Frame();
    EXPECT_EQ(build.effects.BarBlockCounter(), 0) << "leaving releases what the screen holds";
    // This chest closes after its screen has gone. The block was already returned, so the late
    // callback must neither take the counter below 0 nor rely on the destroyed screen.
    build.popUps.chests[1].onComplete();
    EXPECT_EQ(build.effects.BarBlockCounter(), 0);
}

TEST_F(BuildScreenTest, TheFirstCompletionPlaysTheSequenceAndOpensTheCompleteWindow) {
    Start(0);
    LocationBuildNew& screen = OpenScreen();
    // The screen's own sequence is a state of the template's animator.
    auto* animator = screen.GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The controller is set after the screen has opened, and a frame is run so that the animator
    // settles in "Idle"; the later change to "Complete" is then known to come from the completion.
    animator->SetRuntimeAnimatorController(Varko::Locations::BuildTemplates::ScreenAnimator());
    Frame();
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    auto list = List();
    Location(*list, kLocation, {.active = true});
    Building(*list, kBuildingId, 0, {.active = true}, 3, "10;00;10");
    Send(list);
    queue.Bump();
    EXPECT_EQ(build.popUps.completes, 1);
    EXPECT_EQ(screen.buildPanel->State(), BuildPanelState::MovedAway);
    // The window and the panel state are right as soon as the queue is bumped, while the animator
    // needs a frame to enter its new state.
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Complete"));
    queue.Bump();
    EXPECT_EQ(build.popUps.completes, 1) << "once per visit";
}

TEST_F(BuildScreenTest, ALocationCompletedBeforeGetsTheSaluteAndAHiddenPanel) {
    auto start = List();
    auto& location = Location(*start, kLocation, {});
    // This bit marks the location as completed on an earlier occasion, which is what separates
    // this case from the first completion above. The location is not active yet, so the screen
    // opens with something left to build.
    location.set_bit(true);
    Building(*start, kBuildingId, 0, {}, 1, "10;00;10");
    Send(start);
    LocationBuildNew& screen = OpenScreen();
    auto list = List();
    auto& done = Location(*list, kLocation, {.active = true});
    done.set_bit(true);
    Building(*list, kBuildingId, 0, {.active = true}, 3, "10;00;10");
    const auto salutes = [&] {
        int shown = 0;
        for (const Engine::GameObject* child : screen.GetGameObject().Children()) {
            // Counts active children only, so a salute that exists but has been switched off is
            // not taken for one on show.
            if (child->Name() == "SaluteFx(Clone)" && child->ActiveSelf()) ++shown;
        }
        return shown;
    };
    EXPECT_EQ(salutes(), 0);
    Send(list);
    queue.Bump();
    EXPECT_EQ(build.popUps.completes, 0);
    EXPECT_EQ(screen.buildPanel->State(), BuildPanelState::Hided);
    EXPECT_EQ(salutes(), 1);
    queue.Bump();
    EXPECT_EQ(salutes(), 1) << "once per visit";
}

TEST_F(BuildScreenTest, CompletionScoresRunTheGiftFlightBeforeTheSequenceAndReleaseItsCount) {
    Start(0);
    LocationBuildNew& screen = OpenScreen();
    // A scores effect that ends only when it goes, later than the flight's start.
    screen.Field->GetComponent<Varko::Locations::FieldFx>()->TournamentScoresGiftFx2 =
        Engine::Templates::Register("Test/ScoresGiftEffect", [](Engine::GameObject& root) { root.AddComponent<ScoresEffect>(); });
    auto list = List();
    Location(*list, kLocation, {.active = true});
    Building(*list, kBuildingId, 0, {.active = true}, 3, "10;00;10");
    Notify(*list, NotificationType::FieldLocationCompleted).set_arg1(40);
    Send(list);
    queue.Bump();
    // However long these frames run, the effect cannot finish by itself, so the held count and the
    // missing window show a real wait and not a lack of time.
    Frame(0.5, 20);
    auto* effect = screen.Field->GetGameObject().GetComponentInChildren<ScoresEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->scores, 40);
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 1) << "the flight holds the count while it runs";
    EXPECT_EQ(build.popUps.completes, 0) << "the sequence waits for the flight";
    // Destroying the effect runs its `onComplete`, which releases the important animation and lets
    // the sequence go on. The window opens without another bump of the queue; the bump afterwards
    // shows that no second one was waiting.
    Engine::Object::Destroy(&effect->GetGameObject());
    Frame();
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 0);
    EXPECT_EQ(build.popUps.completes, 1);
    queue.Bump();
    EXPECT_EQ(build.popUps.completes, 1);
}

TEST_F(BuildScreenTest, AnAlreadyBuiltLocationPlaysNothingOnEntry) {
    auto list = List();
    Location(*list, kLocation, {.active = true});
    Building(*list, kBuildingId, 0, {.active = true}, 3, "10;00;10");
    Send(list);
    LocationBuildNew& screen = OpenScreen();
    // A location that is complete on entry counts as already celebrated. The repeated level 3
    // answer below therefore finds the sequence marked as shown and opens no window.
    EXPECT_TRUE(screen.CompletedAnimationShowed());
    Frame();
    const auto* card = screen.buildPanel->GetCard(FieldItemPosition{1});
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(GroupHidden(&card->price->GetGameObject())) << "a completed building shows no price";
    Answer(3, {.active = true});
    queue.Bump();
    EXPECT_EQ(build.popUps.completes, 0);
}

TEST_F(BuildScreenTest, BackWaitsForAnimationsAndTriesTheNoCardsOfferOnce) {
    Start(0);
    LocationBuildNew& screen = OpenScreen();
    // While an important animation runs, the back action does nothing at all. The empty `offers`
    // matters too: a refused attempt must not use up the single offer.
    context.counters.Increment(CounterID::NumImportantAnimations, 1);
    screen.OnNavigateBackAction();
    EXPECT_EQ(build.backs, 0);
    EXPECT_TRUE(build.offers.empty());
    context.counters.Decrement(CounterID::NumImportantAnimations, 1);

    // With an offer ready, the first back opens it and the screen stays. The second back leaves
    // although `offerShows` is still true, because the offer has already been tried.
    build.offerShows = true;
    screen.OnNavigateBackAction();
    EXPECT_EQ(build.offers, (std::vector<Varko::Features::OfferTrigger>{Varko::Features::OfferTrigger::NoCards}));
    EXPECT_EQ(build.backs, 0) << "the offer opened: the screen stays";
    screen.OnNavigateBackAction();
    EXPECT_EQ(build.offers.size(), 1U);
    EXPECT_EQ(build.backs, 1);
}

TEST_F(BuildScreenTest, TheScreenCountsItselfWhileStartedAndTheAdvertCountGoesWithItsEffect) {
    Start(0);
    LocationBuildNew& screen = OpenScreen();
    EXPECT_EQ(Counter(CounterID::LocationBuild), 1);
    // The test raises the count by hand, as a pending advert reward would, and the screen lowers
    // it when the reward arrives. No effect template is set yet, so that happens at once.
    context.counters.Increment(CounterID::NumWaitingAdRewards, 1);
    auto list = List();
    Notify(*list, NotificationType::AdvReward).set_item(Packed(BrisenKovald::Enums::ItemType::coins, 5));
    Send(list);
    EXPECT_EQ(Counter(CounterID::NumWaitingAdRewards), 0) << "no effect to wait for";

    // With an effect the count is held until the effect ends, or goes.
    screen.adCoinsFxTemplate =
        Engine::Templates::Register("Test/AdCoinsEffect", [](Engine::GameObject& root) { root.AddComponent<AdCoinsEffect>(); });
    // Two rewards give two effects with a count each, so that one can end normally and the other
    // by destruction.
    for (int coins = 0; coins < 2; ++coins) {
        context.counters.Increment(CounterID::NumWaitingAdRewards, 1);
        list = List();
        Notify(*list, NotificationType::AdvReward).set_item(Packed(BrisenKovald::Enums::ItemType::coins, 5));
        Send(list);
    }
    Frame(0.1, 3);
    EXPECT_EQ(Counter(CounterID::NumWaitingAdRewards), 2);
    std::vector<AdCoinsEffect*> effects = screen.GetGameObject().GetComponentsInChildren<AdCoinsEffect>();
    ASSERT_EQ(effects.size(), 2U);
    // Sets the completed flag alone and leaves the object in place, so the count goes from 2 to 1
    // because the effect ended, not because it disappeared.
    effects[0]->OnAnimationComplete();
    Frame();
    EXPECT_EQ(Counter(CounterID::NumWaitingAdRewards), 1) << "the ended effect releases its count";
    Engine::Object::Destroy(&effects[1]->GetGameObject());
    Frame(0.1, 2);
    EXPECT_EQ(Counter(CounterID::NumWaitingAdRewards), 0) << "a destroyed effect counts as ended";

    // Deactivating is enough to give the screen's own count back; the object is not destroyed
    // here.
    screen.GetGameObject().SetActive(false);
    EXPECT_EQ(Counter(CounterID::LocationBuild), 0);
}

}  // namespace
}  // namespace VarkoTest
