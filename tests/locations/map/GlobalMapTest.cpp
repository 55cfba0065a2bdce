// The world map frame by frame: drag speed and coasting, wrapping, focus, the town states, taps,
// the opening of a newly unlocked location and the start's steps; the map's decorations.

#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>

#include "core/timers/Timers.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EventTrigger.h"
#include "locations/map/CarouselEffect.h"
#include "locations/map/DragWatcher.h"
#include "locations/map/GlobalMap.h"
#include "locations/map/MapObject.h"
#include "locations/map/Wave.h"
#include "locations/map/templates/MapTemplates.h"
#include "widgets/delivery/TransformSpace.h"

#include "tests/locations/build/BuildFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using Varko::Core::CounterID;
using Varko::Locations::DragWatcher;
using Varko::Locations::GlobalMap;
using Varko::Locations::MapObject;
using Varko::Locations::MapTemplates;

// The map pointer stays null until OpenMap runs, and TownAnimator reads through it, so a test must
// call Chain and then OpenMap before it asks for an animator.
class GlobalMapTest : public BuildTest {
protected:
    GlobalMapTest() { Configure({"Harbour", "Jungle", "Volcano"}, true); }

    /// Harbour completed, Jungle being built, Volcano locked (the dev server's chain).
    void Chain(StateFlags second = {}) {
        // The flags of the second location decide how far the chain has come: with the default
        // Jungle is the unfinished one, and with {.active = true} it counts as completed, which
        // lets Volcano be unlocked next.
        auto list = List();
        Location(*list, 0, {.active = true}).set_bit(true);
        Location(*list, 1, second);
        Location(*list, 2, {.disabled = true});
        Send(list);
    }

    // The root stays inactive while AddMap fills it, so the map first becomes active with its
    // towns, waves and carousel already in place. The one frame at the end lets that start finish
    // before a test looks at it.
    GlobalMap& OpenMap() {
        Engine::GameObject* root = Engine::GameObject::Create("GlobalMap");
        root->SetActive(false);
        MapTemplates::AddMap(*root);
        root->SetActive(true);
        map = root->GetComponent<GlobalMap>();
        Frame();
        return *map;
    }

    /// Volcano becomes the newest location, its opening gift waiting, while the map is hidden;
    /// then the map starts again.
    void UnlockVolcanoWhileHidden(GlobalMap& shown) {
        // The map is hidden before the list is sent, so it finds the news at its next start
        // instead of receiving it while active. The list names Volcano alone; Harbour and Jungle
        // keep what Chain gave them.
        shown.GetGameObject().SetActive(false);
        auto list = List();
        Location(*list, 2, {.disabled = true, .claim = true});
        Send(list);
        shown.GetGameObject().SetActive(true);
    }

    // Neither the map nor the town is checked for null here, so the id must be that of an existing
    // town.
    [[nodiscard]] Engine::Animator& TownAnimator(int id) const { return *map->TownOrNull(id)->animator.Get(); }

    GlobalMap* map = nullptr;
};

TEST(DragWatcherTest, TheThrowIsTheSpeedOverTheLastTwentiethOfASecondNeverBelowTwoSamples) {
    DragWatcher watcher;
    EXPECT_EQ(watcher.GetThrow(), 0.0F);
    watcher.Tick(0.02F, 10);
    EXPECT_EQ(watcher.GetThrow(), 0.0F) << "one sample throws 0";
    // The second argument of Tick is a position, not a step. After positions 10 to 60, a third
    // sample of 0.02 s would make 0.06 s and pass the limit, so 50 and 60 remain: a difference of
    // 10 over 0.04 s gives 250.
    for (int i = 2; i <= 6; ++i) watcher.Tick(0.02F, 10.0F * static_cast<float>(i));
    EXPECT_LE(watcher.SumTime(), DragWatcher::MEASURE_TIME + 1e-6F);
    // Trimmed to the last two samples (0.04 s): the older one's time counts, its distance does not.
    EXPECT_EQ(watcher.Samples(), 2U);
    EXPECT_NEAR(watcher.GetThrow(), 10.0F / 0.04F, 0.5F);
    watcher.Flush();
    // These two samples last 0.2 s together, far over the measuring time, but trimming stops at
    // two because one sample has no difference to measure. The throw is 30 / 0.2 = 150.
    watcher.Tick(0.1F, 0);
    watcher.Tick(0.1F, 30);
    EXPECT_EQ(watcher.Samples(), 2U) << "never fewer than two";
    EXPECT_NEAR(watcher.GetThrow(), 150.0F, 0.01F);
}

TEST_F(GlobalMapTest, AThrowCoastsWithItsDecelerationAndStops) {
    Chain();
    GlobalMap& shown = OpenMap();
    struct Case {
        float speed;
        float stop;
        float seconds;
    };
    // The seconds of a case are its speed divided by its deceleration: 2500 / 2500 = 1 s, 1000 /
    // 2000 = 0.5 s. The middle value is thus the deceleration, and it differs with the speed of
    // the throw.
    for (const Case& c : {Case{2500, 2500, 1.0F}, Case{1000, 2000, 0.5F}, Case{2000, 4000, 0.5F}}) {
        SCOPED_TRACE(c.speed);
        shown.Watcher().Flush();
        // Two samples of 0.025 s make 0.05 s in all, so a move of speed * 0.05 is measured as
        // exactly that speed: 125 units for 2500. The flush drops the samples of the case before.
        shown.Watcher().Tick(0.025F, 0);
        shown.Watcher().Tick(0.025F, c.speed * 0.05F);
        shown.OnEndDragDelegate({});
        EXPECT_FLOAT_EQ(shown.ThrowSpeed(), c.speed);
        EXPECT_FLOAT_EQ(shown.StopSpeed(), c.stop);
        // The two frames bracket the stop: at 0.9 of the expected time the throw must still run,
        // at 1.1 it must be over. A wrong deceleration fails on one side or the other.
        Frame(c.seconds * 0.9F);
        EXPECT_NE(shown.ThrowSpeed(), 0.0F);
        Frame(c.seconds * 0.2F);
        EXPECT_EQ(shown.ThrowSpeed(), 0.0F);
        EXPECT_TRUE(shown.UpdatesPaused()) << "nothing moves until the next drag ends";
    }
}

TEST_F(GlobalMapTest, ATownPastHalfTheStripMovesByOneStripWidthOncePerRepositioning) {
    Chain();
    GlobalMap& shown = OpenMap();
    MapObject& town = *shown.TownOrNull(0);
    const float before = town.GetGameObject().GetTransform().localPosition.x;
    // The scroll is chosen so that the town's place plus the scroll is one unit beyond the left
    // half of the strip, at -BACK_WIDTH / 2 - 1. Moved right by one width it lands at BACK_WIDTH /
    // 2 - 1, inside the strip, so the second call must leave it alone.
    shown.SetDragVal(-MapTemplates::BACK_WIDTH / 2 - before - 1);
    shown.ReposElements();
    EXPECT_FLOAT_EQ(town.GetGameObject().GetTransform().localPosition.x, before + MapTemplates::BACK_WIDTH);
    shown.ReposElements();
    EXPECT_FLOAT_EQ(town.GetGameObject().GetTransform().localPosition.x, before + MapTemplates::BACK_WIDTH);
    // The background does not move as an object; its texture is shifted by the scroll as a
    // fraction of the strip width, negated. A scroll of minus half a width gives an offset of 0.5.
    EXPECT_FLOAT_EQ(shown.mapBack->MaterialInstance().GetTextureOffset("_MainTex").x, -shown.DragVal() / shown.BackWidth());
}

TEST_F(GlobalMapTest, AFocusReducesTheScrollFirstAndRefusesWhileAnotherRunsOrWithoutATown) {
    Chain();
    GlobalMap& shown = OpenMap();
    // The strip repeats every width, so whole widths can be dropped from the scroll without a
    // visible jump. The range is checked before any frame runs, so the reduction has to happen
    // inside FocusOn itself, or the focus would travel over several strips.
    shown.SetDragVal(3.5F * MapTemplates::BACK_WIDTH);
    int done = 0;
    ASSERT_TRUE(shown.FocusOn(1, 1.0F, [&] { ++done; }));
    EXPECT_GE(shown.DragVal(), 0.0F);
    EXPECT_LT(shown.DragVal(), MapTemplates::BACK_WIDTH);
    // The refused calls would add 10 and the accepted one adds 1, so the sum also tells which
    // callback ran: anything but 1 means that a refused focus still reported its end.
    EXPECT_FALSE(shown.FocusOn(0, 1.0F, [&] { done += 10; }));
    Frame(0.6F, 2);
    EXPECT_EQ(done, 1);
    // A town is centred when the scroll is the negative of its own x, so that the two add up to
    // zero.
    EXPECT_FLOAT_EQ(shown.DragVal(), -shown.TownOrNull(1)->GetGameObject().GetTransform().localPosition.x);
    EXPECT_FALSE(shown.FocusOn(7, 0, [&] { done += 10; }));
    EXPECT_EQ(done, 1);
}

TEST_F(GlobalMapTest, TheFocusTargetIsTheLocationThatNeedsAttention) {
    Chain();
    GlobalMap& shown = OpenMap();
    EXPECT_EQ(shown.FocusTarget(), 1) << "the last location is not completed";
    // A mark on Harbour makes it damaged, and damage outranks progress: the target moves back to 0
    // although Harbour has been completed.
    auto list = List();
    Location(*list, 0, {.mark = true, .active = true}).set_bit(true);
    Location(*list, 1, {.active = true});
    Send(list);
    EXPECT_EQ(shown.FocusTarget(), 0) << "the first damaged";
    // This list holds Harbour alone, now without its mark, and Jungle keeps the active flag from
    // the list before. Both are then passed over and the target is Volcano, at 2.
    auto repaired = List();
    Location(*repaired, 0, {.active = true}).set_bit(true);
    Send(repaired);
    EXPECT_EQ(shown.FocusTarget(), 2) << "the first location not completed";
}

// The rows are filled by position, and the flags up to canSee stand in the order of UpdateView's
// arguments. A new flag placed among them would shift the following booleans without a compile
// error, so the struct, the rows and the call must change together.
struct ViewCase {
    const char* name;
    bool isLast, canEnter, damaged, built, reward, toBuild, arrow, cantUpgrade, ads, canSee;
    int scale;
    const char* trigger;
    bool hammer, rewardPic, adsPic, upgradePic, fullGrade;
};

TEST_F(GlobalMapTest, ATownDrawsItsStateAndItsOverlaysByPriority) {
    // The rows fix one order of overlays: hammer, then reward, then the ads sign, then the upgrade
    // arrow, with at most one shown. A town that cannot be entered shows none, even with reward,
    // arrow and ads all set, as in the locked row. Scale 2 is for a built, undamaged town without
    // hammer or reward, and scale 0 for one that cannot be seen.
    const ViewCase cases[] = {
        {"unseen", false, false, false, false, false, false, false, false, false, false, 0, "Lock", false, false, false, false, false},
        {"locked", false, false, false, false, true, false, true, true, true, true, 1, "Lock", false, false, false, false, false},
        {"newest unbuilt", true, true, false, false, false, true, false, false, false, true, 1, "Yellow", true, false, false, false, false},
        {"other unbuilt", false, true, false, false, false, false, false, false, false, true, 1, "Red", false, false, false, false, false},
        {"damaged", false, true, true, true, false, false, false, false, false, true, 1, "Red", false, false, false, false, false},
        {"built idle", false, true, false, true, false, false, false, true, false, true, 2, "Green", false, false, false, false, true},
        {"reward hides sign and arrow", false, true, false, true, true, false, true, false, true, true, 1, "Green", false, true, false, false, false},
        {"sign hides arrow", false, true, false, true, false, false, true, false, true, true, 2, "Green", false, false, true, false, false},
        {"arrow", false, true, false, true, false, false, true, false, false, true, 2, "Green", false, false, false, true, false},
        {"hammer hides all", false, true, false, true, true, true, true, false, true, true, 1, "Green", true, false, false, false, false},
    };
    Engine::GameObject* root = Engine::GameObject::Create("Map");
    MapTemplates::AddMap(*root);
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case draws on a fresh copy of the Harbour town, so no trigger, scale or overlay
        // from the row before can make a later one pass.
        Engine::GameObject* object = Engine::Object::Instantiate(*root->Find("MapContainer/TownsSlice/Towns/Harbour"));
        auto* town = object->GetComponent<MapObject>();
        town->UpdateView(c.isLast, c.canEnter, c.damaged, c.built, c.reward, c.toBuild, c.arrow, c.cantUpgrade, c.ads, c.canSee);
        Engine::Animator& anim = *town->animator.Get();
        // The integer parameter can be read at once, but the state it leads to is entered only
        // when the animator updates, so the state names are checked after a frame.
        EXPECT_EQ(anim.GetInteger("Scale"), c.scale);
        Frame();
        EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName(c.trigger)) << anim.GetCurrentAnimatorStateInfo(0).name;
        EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(anim.GetLayerIndex("Scale")).IsName("Scale" + std::to_string(c.scale)));
        // The crown of a town with nothing left to upgrade is seen only then.
        EXPECT_EQ(GroupShown(object->Find("FullGrade")), c.fullGrade);
        EXPECT_EQ(GroupHidden(object->Find("FullGrade")), !c.fullGrade);
        EXPECT_EQ(town->hammerPic->ActiveSelf(), c.hammer);
        EXPECT_EQ(town->rewardPic->ActiveSelf(), c.rewardPic);
        EXPECT_EQ(town->adsSpeedupPic->ActiveSelf(), c.adsPic);
        EXPECT_EQ(town->upgradePic->ActiveSelf(), c.upgradePic);
        EXPECT_EQ(anim.GetBool("FullGrade"), c.fullGrade);
        EXPECT_EQ(town->damageEffect->ActiveSelf(), c.damaged && c.canEnter);
    }
}

TEST_F(GlobalMapTest, TapsOpenTheLockedWindowEnterAnUnbuiltTownAndSetTheDefenceTimerOfABuiltOne) {
    Chain();
    // Harbour has 600,000 ms, ten minutes, left of a duration of one hour. The end is given as an
    // absolute game time, and the list goes out before the map opens.
    auto timed = List();
    auto& harbour = Location(*timed, 0, {.active = true});
    harbour.set_bit(true);
    NamedLong(harbour, "timeTo", kGameTimeMs + 600'000);
    NamedLong(harbour, "duration", 3'600'000);
    Send(timed);
    GlobalMap& shown = OpenMap();
    shown.TownOrNull(2)->OnClick();
    EXPECT_EQ(build.locked, 1);

    // Entering takes time, and the blocker must be up from the tap itself to keep further touches
    // out. After 0.25 s Jungle is the active location and its field is open, and by 0.75 s the map
    // has reached its zoom of 2.
    shown.TownOrNull(1)->OnClick();
    EXPECT_TRUE(shown.touchBlocker->ActiveSelf());
    Frame(0.25F);
    EXPECT_EQ(locations.ActiveLocation(), 1);
    EXPECT_EQ(build.fields, 1);
    Frame(0.5F);
    EXPECT_FLOAT_EQ(shown.mapContainer->GetTransform().localScale.x, 2.0F);

    shown.TownOrNull(0)->OnClick();
    EXPECT_EQ(build.defended, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(timers.Contains(Varko::Core::ToString(Varko::Core::TimerId::LocationDefendedBonusAwait)));
}

TEST_F(GlobalMapTest, EnterMapIsTriggeredOnEveryStartButTheFirst) {
    Chain();
    GlobalMap& shown = OpenMap();
    EXPECT_TRUE(build.triggers.empty());
    // Hiding the map gives its count back and showing it takes it again, so the value follows
    // whether the map is active and does not grow with each start.
    shown.GetGameObject().SetActive(false);
    EXPECT_EQ(Counter(CounterID::NumGlobalMap), 0);
    shown.GetGameObject().SetActive(true);
    EXPECT_EQ(build.triggers, (std::vector<Varko::Features::OfferTrigger>{Varko::Features::OfferTrigger::EnterMap}));
    EXPECT_EQ(Counter(CounterID::NumGlobalMap), 1);
}

TEST_F(GlobalMapTest, ClosingTheLastPopUpRecomputesEveryTown) {
    Chain();
    GlobalMap& shown = OpenMap();
    // Two pop-ups are open so that the test can tell a mere decrease from the fall to zero; only
    // the latter may recompute the towns.
    context.counters.Increment(CounterID::NumActivePopUps, 2);
    Frame();
    // The town is forced into Idle with its pending trigger cleared, so Yellow, the state of the
    // newest unbuilt town, can come back only through a recomputation.
    TownAnimator(1).ResetTrigger("Yellow");
    TownAnimator(1).Play("Idle", 0);
    Frame();
    context.counters.Decrement(CounterID::NumActivePopUps, 1);
    Frame();
    EXPECT_TRUE(TownAnimator(1).GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "one of two closed";
    context.counters.Decrement(CounterID::NumActivePopUps, 1);
    // The state is read two frames after the last close, so a trigger set during the first still
    // has an animator update in which to take effect.
    Frame();
    Frame();
    EXPECT_TRUE(TownAnimator(1).GetCurrentAnimatorStateInfo(0).IsName("Yellow"));
    (void)shown;
}

TEST_F(GlobalMapTest, ANewlyUnlockedLocationIsDrawnLockedFocusedBubbledAndEntered) {
    Chain({.active = true});
    GlobalMap& shown = OpenMap();
    UnlockVolcanoWhileHidden(shown);
    ASSERT_EQ(shown.HaveJustUnlocked(), 2) << "the start found it";
    EXPECT_FALSE(shown.TownOrNull(2)->CanEnter()) << "drawn locked until its opening";
    EXPECT_TRUE(build.triggers.empty()) << "a start that opens a location triggers no offers";
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 1);
    // The start only queues the opening; running the queue begins the focus on Volcano. The frames
    // that follow carry it to its end, and the test then reports the bubble as played by hand,
    // which leads on to the entry.
    queue.Bump();
    Frame(0.4F, 2);
    shown.TownOrNull(2)->OnBubblePlayed();
    Frame(0.3F);
    EXPECT_EQ(build.fields, 1);
    EXPECT_EQ(locations.ActiveLocation(), 2);
    EXPECT_EQ(ActionsOn(102).size(), 1U) << "the opening gift is collected";
    // The count taken at the start is held through focus, bubble and entry, and must be back at
    // zero once the location is open.
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 0);
}

TEST_F(GlobalMapTest, ARefusedOpeningFocusReleasesTheCountAndTheBlocker) {
    Chain({.active = true});
    GlobalMap& shown = OpenMap();
    UnlockVolcanoWhileHidden(shown);
    ASSERT_EQ(Counter(CounterID::NumImportantAnimations), 1);
    // The five-second focus takes the map before the queue runs, so the opening's own FocusOn is
    // refused. No completion callback will follow a refusal, so the count and the blocker have to
    // be released on that path as well, or they would stay forever.
    ASSERT_TRUE(shown.FocusOn(0, 5.0F, nullptr)) << "another focus runs";
    queue.Bump();
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 0);
    EXPECT_FALSE(shown.touchBlocker->ActiveSelf());
}

TEST_F(GlobalMapTest, WavesBobOnGameTimeAndTheCarouselFillsDistinctDecorations) {
    Chain();
    GlobalMap& shown = OpenMap();
    auto* wave = shown.GetGameObject().Find("MapContainer/WaveSlice/Wave0")->GetComponent<Varko::Locations::Wave>();
    const float y0 = wave->GetGameObject().GetTransform().localPosition.y;
    // Over one bob (vertSpeed 0.5: 2 s) it spans its whole amplitude up and down (a wave that never
    // moves fails here), and is back where it started.
    float low = y0;
    float high = y0;
    // Twenty frames of 0.1 s make the 2 s of one bob. Samples this far apart can miss the exact
    // crest and trough, hence 1.9 amplitudes below instead of the full 2.
    for (int i = 0; i < 20; ++i) {
        Frame(0.1F);
        const float y = wave->GetGameObject().GetTransform().localPosition.y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_GT(high - low, 1.9F * wave->amplitude) << "the wave bobs";
    EXPECT_NEAR(wave->GetGameObject().GetTransform().localPosition.y, y0, 1e-3F) << "vertSpeed 0.5: one bob in 2 s";
    // Its texture scrolls on the same time, through the renderer's own inputs.
    Engine::Material block;
    wave->GetComponent<Engine::MeshRenderer>()->GetPropertyBlock(block);
    // The whole turns are removed while the value is still a double, so a long running time costs
    // no precision in the float: 3.25 scrolled leaves 0.25. The negated sum with the wave's phase
    // goes into z, the offset, and x stays 1 as the scale.
    const double scrolled = wave->horzSpeed * Engine::Time::TimeSinceStartAsDouble();
    const Engine::Vector4 st = block.GetVector("_MainTex_ST");
    EXPECT_NEAR(st.z, -(wave->PhaseOffset() + static_cast<float>(scrolled - std::floor(scrolled))), 1e-4F);
    EXPECT_EQ(st.x, 1.0F);

    auto* carousel = shown.GetGameObject().Find("MapContainer/Carousel")->GetComponent<Varko::Locations::CarouselEffect>();
    // The set drops equal names, so three filled slots with three different decorations are the
    // only way to reach a size of 3.
    std::set<std::string> used;
    for (std::size_t i = 0; i < carousel->anims.size(); ++i) {
        Engine::GameObject& slot = carousel->anims[i]->GetGameObject();
        if (i < 3) {
            ASSERT_EQ(slot.ChildCount(), 1U);
            used.insert(slot.Child(0)->Name());
        } else {
            EXPECT_EQ(slot.ChildCount(), 0U);
        }
    }
    EXPECT_EQ(used.size(), 3U);
    const float base = carousel->anims[0]->GetFloat("offset");
    for (std::size_t i = 1; i < carousel->anims.size(); ++i) {
        // Neighbouring slots are a fifth of a cycle apart, wrapped into 0 to 1: from a base of 0.5
        // the slot at index 3 would get 1.1 and so has 0.1.
        const float expected = base + static_cast<float>(i) / 5.0F;
        EXPECT_NEAR(carousel->anims[i]->GetFloat("offset"), expected - std::floor(expected), 1e-5F);
    }
}

}  // namespace
}  // namespace VarkoTest
