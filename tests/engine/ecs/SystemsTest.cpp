/*
 * Checks how a world orders, gates, wakes and tears down its systems. Small systems write a line
 * to a shared trace, or record frame numbers, whenever they are called; the tests run frames by
 * hand through RunFrame, or through a player in the stage test, and compare the records. The
 * fixture points the global trace at its own vector and collects log messages, since ordering
 * problems and exceptions surface as log entries. Structural changes to entities between frames
 * decide which gated or sleeping systems run next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/ecs/World.h"

namespace {

using Engine::All;
using Engine::Entity;
using Engine::LogType;
using Engine::SystemBase;
using Engine::SystemGroup;
using Engine::World;
using Engine::WorldTime;

// Empty tags: a query matches on their presence alone. This one gates the systems under test,
// while Invalid serves mostly as an unrelated change.
struct InvalidateEachSecond {};
struct Invalid {};

// A global, because the systems are built by AddSystem without arguments and have no other way to
// reach the fixture. It is null outside a running SystemsTest.
std::vector<std::string>* g_trace = nullptr;

void Trace(const std::string& line) {
    if (g_trace != nullptr) g_trace->push_back(line);
}

/// A system that records its updates; its name is its class name's tail.
template <typename Self>
class Recording : public SystemBase {
protected:
    explicit Recording(SystemGroup group) : SystemBase(group) {}
    // The recorded name may carry a scope prefix, so tests search within it or shorten it with
    // Names instead of comparing it whole.
    void OnUpdate(const WorldTime&) override { Trace(Name()); }
};

class ClientTick final : public Recording<ClientTick> {
public:
    ClientTick() : Recording(SystemGroup::Initialization) { SetAlwaysUpdate(true); }
};
class ClientFlush final : public Recording<ClientFlush> {
public:
    ClientFlush() : Recording(SystemGroup::Presentation) { SetAlwaysUpdate(true); }
};
// Declared ahead because Mailbox names it as a dependency before its definition; the cycle pair
// below needs the same.
class ChangeHandling;
class Mailbox final : public Recording<Mailbox> {
public:
    Mailbox() : Recording(SystemGroup::Simulation) { UpdateAfter<ChangeHandling>(); }
};
class ChangeHandling final : public Recording<ChangeHandling> {
public:
    // No query and no always-update flag: such a system still updates every frame.
    ChangeHandling() : Recording(SystemGroup::Simulation) {}
};
class Compositing final : public Recording<Compositing> {
public:
    Compositing() : Recording(SystemGroup::Simulation) {
        UpdateAfter<Mailbox>();
        UpdateAfter<ChangeHandling>();
        UpdateAfter<ClientTick>();  // another group: ignored with a warning
    }
};
// Declared but never defined or added. A dependency on a system the world does not hold must not
// keep Sorting from running.
class NeverAdded;
class Sorting final : public Recording<Sorting> {
public:
    Sorting() : Recording(SystemGroup::Simulation) { UpdateAfter<NeverAdded>(); }
};

/// Gated by its query: updates only while an entity waits for the per-second tag.
class EachSecond final : public SystemBase {
public:
    EachSecond() : SystemBase(SystemGroup::Simulation) {}
    // Sums the deltas of the updates that really ran, so skipped frames show up as missing time.
    float clock = 0;

protected:
    // Requesting the query here is what ties the system to it: with no match and no always-update
    // flag, OnUpdate is not called.
    void OnCreate() override { m_query = &GetEntityQuery(All<InvalidateEachSecond>{}); }
    void OnStartRunning() override { Trace("EachSecond.start"); }
    void OnStopRunning() override { Trace("EachSecond.stop"); }
    void OnUpdate(const WorldTime& time) override {
        clock += time.deltaTime;
        Trace("EachSecond");
    }
    void OnDestroy() override { Trace("EachSecond.destroy"); }

private:
    Engine::EntityQuery* m_query = nullptr;
};

/// Has a query but updates always (as the mailbox does).
class AlwaysWithQuery final : public SystemBase {
public:
    AlwaysWithQuery() : SystemBase(SystemGroup::Simulation) { SetAlwaysUpdate(true); }

protected:
    // The query would gate the system if the constructor had not set always-update; the result is
    // not needed.
    void OnCreate() override { GetEntityQuery(All<Invalid>{}); }
    void OnUpdate(const WorldTime&) override { Trace("AlwaysWithQuery"); }
    void OnDestroy() override { Trace("AlwaysWithQuery.destroy"); }
};

class Throwing final : public SystemBase {
public:
    Throwing() : SystemBase(SystemGroup::Simulation) {}

protected:
    void OnUpdate(const WorldTime&) override {
        // Traced before the throw, so the trace shows each attempt even though the update never
        // completes.
        Trace("Throwing");
        throw std::runtime_error("boom");
    }
};

class CycleA;
class CycleB final : public Recording<CycleB> {
public:
    CycleB() : Recording(SystemGroup::Simulation) { UpdateAfter<CycleA>(); }
};
class CycleA final : public Recording<CycleA> {
public:
    CycleA() : Recording(SystemGroup::Simulation) { UpdateAfter<CycleB>(); }
};

class SystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Set before the test body creates its world, so create, start and destroy hooks are
        // recorded too.
        g_trace = &trace;
        m_logSubscription = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, LogType type) {
                logs.push_back({type, message});
            });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed.
        Engine::Log::MessageReceived().Unsubscribe(m_logSubscription);
        g_trace = nullptr;
    }

    // Runs one frame: the order of the groups comes from these three calls, and all three see the
    // same time. The frame count is raised before use, so a test's first frame is number 1; the
    // sleeper tests rely on that numbering.
    void RunFrame(World& world, float delta = 0.25f) {
        const WorldTime time{delta, delta, 0, 0, ++m_frame};
        world.Update(SystemGroup::Initialization, time);
        world.Update(SystemGroup::Simulation, time);
        world.Update(SystemGroup::Presentation, time);
    }
    [[nodiscard]] bool Logged(LogType type, const std::string& part) const {
        for (const auto& [t, message] : logs) {
            if (t == type && message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> trace;
    std::vector<std::pair<LogType, std::string>> logs;

private:
    Engine::SubscriptionId m_logSubscription = 0;
    std::int64_t m_frame = 0;
};

std::vector<std::string> Names(const std::vector<SystemBase*>& systems) {
    std::vector<std::string> names;
    // Keeps what follows the last colon. Without a colon rfind gives npos, and npos + 1 wraps to
    // 0, so the whole name stays.
    for (const SystemBase* s : systems) names.push_back(s->Name().substr(s->Name().rfind(':') + 1));
    return names;
}

TEST_F(SystemsTest, GroupsRunInFrameOrderAndSystemsAfterTheirDependencies) {
    World world;
    // Added out of order on purpose of the check: Compositing comes before both systems it must
    // follow, and the presentation system before the initialization one.
    world.AddSystem<ClientFlush>();
    world.AddSystem<Compositing>();
    world.AddSystem<Mailbox>();
    world.AddSystem<Sorting>();
    world.AddSystem<ChangeHandling>();
    world.AddSystem<ClientTick>();

    RunFrame(world);

    // Sorting has no dependency present in the world and comes first; ChangeHandling then frees
    // Mailbox, and both free Compositing.
    EXPECT_EQ(Names(world.SystemsInOrder(SystemGroup::Simulation)),
              (std::vector<std::string>{"Sorting", "ChangeHandling", "Mailbox", "Compositing"}));
    // One initialization system, four simulation systems and one presentation system.
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_NE(trace.front().find("ClientTick"), std::string::npos);
    EXPECT_NE(trace.back().find("ClientFlush"), std::string::npos);
    EXPECT_TRUE(Logged(LogType::Warning, "another group"));
}

TEST_F(SystemsTest, QueryGatedSystemSkipsFramesWithoutMatches) {
    World world;
    auto& eachSecond = world.AddSystem<EachSecond>();
    world.AddSystem<AlwaysWithQuery>();

    RunFrame(world);  // nothing matches either query
    EXPECT_EQ(trace, std::vector<std::string>{"AlwaysWithQuery"});

    const Entity label = world.CreateEntity();
    world.AddComponent<InvalidateEachSecond>(label);
    trace.clear();
    RunFrame(world);
    RunFrame(world);
    // The start hook fires once, before the first update, and not again in the second frame, as
    // the query kept matching.
    EXPECT_EQ(trace, (std::vector<std::string>{"EachSecond.start", "EachSecond", "AlwaysWithQuery", "EachSecond",
                                               "AlwaysWithQuery"}));
    EXPECT_FLOAT_EQ(eachSecond.clock, 0.5f);  // its clock advances only while it runs

    world.DestroyEntity(label);
    trace.clear();
    // The stop hook fires in this frame, not at DestroyEntity: the trace was cleared in between
    // and still holds it.
    RunFrame(world);
    EXPECT_EQ(trace, (std::vector<std::string>{"EachSecond.stop", "AlwaysWithQuery"}));
}

// The answer of a system's queries is kept while nothing structural changes anywhere in the world;
// every kind of change still starts or stops the system in the frame it was made before.
TEST_F(SystemsTest, AGatedSystemStartsAndStopsInTheFrameOfEveryKindOfChange) {
    World world;
    world.AddSystem<EachSecond>();
    const Entity label = world.CreateEntity();
    const Entity other = world.CreateEntity();
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool runs;
    };
    // The rows build on one another in one world, so their order matters. For example, "removed"
    // needs the tag set two rows earlier, and "that entity destroyed" needs the row before it.
    const Step steps[] = {
        {"nothing matches", [] {}, false},
        {"an unrelated tag", [&] { world.AddComponent<Invalid>(other); }, false},
        {"the gating tag", [&] { world.AddComponent<InvalidateEachSecond>(label); }, true},
        {"no change", [] {}, true},
        {"removed", [&] { world.RemoveComponent<InvalidateEachSecond>(label); }, false},
        {"on another entity", [&] { world.AddComponent<InvalidateEachSecond>(other); }, true},
        {"that entity destroyed", [&] { world.DestroyEntity(other); }, false},
        {"an entity made with it", [&] { world.AddComponent<InvalidateEachSecond>(world.CreateEntity()); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        trace.clear();
        RunFrame(world);
        // Compares whole lines, so "EachSecond.start" and "EachSecond.stop" do not count; only a
        // real update does.
        EXPECT_EQ(std::find(trace.begin(), trace.end(), "EachSecond") != trace.end(), step.runs);
    }
}

/// Updates always but sleeps between changes; records the frames it updated in.
class Sleeper final : public SystemBase {
public:
    // Always-update takes away the gating by queries; the second flag then limits updates to
    // frames that follow a change or a request.
    Sleeper() : SystemBase(SystemGroup::Simulation) {
        SetAlwaysUpdate(true);
        SetSleepsBetweenChanges(true);
    }
    std::vector<std::int64_t> frames;
    bool tagOnNextUpdate = false;

protected:
    void OnUpdate(const WorldTime& time) override {
        frames.push_back(time.frameCount);
        if (tagOnNextUpdate) {
            // Cleared before the change is made, so the extra update it causes makes no further
            // change and the system can fall asleep again.
            tagOnNextUpdate = false;
            GetWorld().AddComponent<Invalid>(GetWorld().CreateEntity());
        }
    }
};

/// Wakes the sleeper from earlier in the same group when asked to.
class Waker final : public SystemBase {
public:
    Waker() : SystemBase(SystemGroup::Simulation) { SetAlwaysUpdate(true); }
    Sleeper* sleeper = nullptr;
    bool wake = false;

protected:
    void OnUpdate(const WorldTime&) override {
        // exchange reads and resets the flag in one step, so one request wakes the sleeper once.
        // The pointer must be set before the flag is raised.
        if (std::exchange(wake, false)) sleeper->RequestUpdate();
    }
};

TEST_F(SystemsTest, ASleepingSystemUpdatesOnlyInFramesAfterAChangeOrARequest) {
    World world;
    auto& waker = world.AddSystem<Waker>();
    auto& sleeper = world.AddSystem<Sleeper>();
    // No dependency links the two systems; the waker is added first and runs first, so its request
    // still counts in the same frame.
    world.SortSystems();
    waker.sleeper = &sleeper;
    RunFrame(world);  // 1: its first update
    RunFrame(world);  // 2: nothing changed
    world.AddComponent<Invalid>(world.CreateEntity());
    RunFrame(world);  // 3: a structural change since its last update
    sleeper.tagOnNextUpdate = true;
    sleeper.RequestUpdate();
    RunFrame(world);  // 4: asked for; its own change wakes it once more...
    RunFrame(world);  // 5: ...here
    RunFrame(world);  // 6: asleep
    waker.wake = true;
    RunFrame(world);  // 7: woken by a system that runs before it
    RunFrame(world);  // 8: asleep
    // Frames 2, 6 and 8 are missing: nothing had changed and nobody had asked. Frame 5 is there
    // because a change made during the system's own update counts as later than that update.
    EXPECT_EQ(sleeper.frames, (std::vector<std::int64_t>{1, 3, 4, 5, 7}));
    EXPECT_TRUE(sleeper.IsRunning()) << "asleep is not stopped";
}

/// Gated by its query and asleep between changes (as the locale's invalidation is).
class GatedSleeper final : public SystemBase {
public:
    // Always-update stays off, so two conditions apply: the query must match, and there must be a
    // reason to wake.
    GatedSleeper() : SystemBase(SystemGroup::Simulation) { SetSleepsBetweenChanges(true); }
    std::vector<std::int64_t> frames;

protected:
    void OnCreate() override { GetEntityQuery(All<InvalidateEachSecond>{}); }
    void OnUpdate(const WorldTime& time) override { frames.push_back(time.frameCount); }
};

// A gated system that sleeps stays stopped through quiet frames (which the world passes over, a
// wake meanwhile included) and updates in the frame its query matches again; once running, a wake
// updates it in the next frame.
TEST_F(SystemsTest, AGatedSleeperStartsInTheFrameItsQueryMatchesAfterQuietFrames) {
    World world;
    auto& sleeper = world.AddSystem<GatedSleeper>();
    const Entity e = world.CreateEntity();
    world.AddComponent<InvalidateEachSecond>(e);
    RunFrame(world);  // 1
    world.RemoveComponent<InvalidateEachSecond>(e);
    RunFrame(world);  // 2: stopped
    // A request does not override the gate: with no match the system stays stopped in frames 3 to
    // 5.
    sleeper.RequestUpdate();
    RunFrame(world, 0.25f);
    RunFrame(world);
    RunFrame(world);  // 3-5: quiet
    world.AddComponent<InvalidateEachSecond>(e);
    RunFrame(world);  // 6: matches
    RunFrame(world);  // 7: its own frame's change is past; asleep
    sleeper.RequestUpdate();
    RunFrame(world);  // 8
    // In frame 7 the query still matches, yet the system sleeps; frame 8 runs because of the
    // request alone.
    EXPECT_EQ(sleeper.frames, (std::vector<std::int64_t>{1, 6, 8}));
}

TEST_F(SystemsTest, AThrowingSystemLeavesTheOthersRunning) {
    World world;
    world.AddSystem<Throwing>();
    world.AddSystem<ChangeHandling>();

    RunFrame(world);
    RunFrame(world);

    // Two systems over two frames. The third line shows that the one that threw is called again in
    // the next frame rather than dropped.
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[2], "Throwing");
    EXPECT_NE(trace[3].find("ChangeHandling"), std::string::npos);
    EXPECT_TRUE(Logged(LogType::Exception, "boom"));
}

TEST_F(SystemsTest, CycleIsReportedAndEverySystemStillRuns) {
    World world;
    world.AddSystem<CycleA>();
    world.AddSystem<CycleB>();
    world.AddSystem<ChangeHandling>();

    RunFrame(world);

    EXPECT_TRUE(Logged(LogType::Error, "Cycle in the update-after order of the simulation group"));
    EXPECT_EQ(Names(world.SystemsInOrder(SystemGroup::Simulation)),
              (std::vector<std::string>{"ChangeHandling", "CycleA", "CycleB"}));
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(SystemsTest, CreateAndDestroyHooksFrameTheSystemsLife) {
    {
        // The inner scope ends the world's life before the last check, so the lines written during
        // its destruction are already in the trace.
        World world;
        world.AddSystem<EachSecond>();
        world.AddSystem<AlwaysWithQuery>();
        world.AddComponent<InvalidateEachSecond>(world.CreateEntity());
        // Needed to get EachSecond running; otherwise there would be nothing to stop at
        // destruction.
        RunFrame(world);
        trace.clear();
        // A second system of the same type is refused, and the attempt leaves no line in the
        // trace.
        EXPECT_THROW(world.AddSystem<EachSecond>(), std::logic_error);
    }
    // reverse creation order; a running system is stopped before it is destroyed
    EXPECT_EQ(trace, (std::vector<std::string>{"AlwaysWithQuery.destroy", "EachSecond.stop", "EachSecond.destroy"}));
}

TEST_F(SystemsTest, GroupsRunAtTheirStagesOfThePlayersFrame) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    World world;
    auto& eachSecond = world.AddSystem<EachSecond>();
    world.AddSystem<ClientTick>();
    world.AddSystem<ChangeHandling>();
    world.AddSystem<ClientFlush>();
    world.AddComponent<InvalidateEachSecond>(world.CreateEntity());
    // From here the player's frame drives the groups, with no calls to Update by the test.
    world.AttachToPlayer(player);
    player.AddStageCallback(Engine::FrameStage::Update, [] { Trace("update stage"); });
    player.AddStageCallback(Engine::FrameStage::LateUpdate, [] { Trace("late update stage"); });

    clock->Advance(0.5);
    player.RunFrame();

    // Five system lines, counting the start hook, and two stage lines. Initialization falls before
    // the update stage callback, simulation between update and late update, and presentation after
    // late update.
    ASSERT_EQ(trace.size(), 7u);
    EXPECT_NE(trace[0].find("ClientTick"), std::string::npos);
    EXPECT_EQ(trace[1], "update stage");
    EXPECT_EQ(trace[2], "EachSecond.start");
    EXPECT_EQ(trace[3], "EachSecond");
    EXPECT_NE(trace[4].find("ChangeHandling"), std::string::npos);
    EXPECT_EQ(trace[5], "late update stage");
    EXPECT_NE(trace[6].find("ClientFlush"), std::string::npos);
    EXPECT_FLOAT_EQ(eachSecond.clock, 0.5f);  // the frame's delta from Engine::Time

    world.DetachFromPlayer();
    trace.clear();
    player.RunFrame();
    // After detaching, the player still calls its own stage callbacks, but no system of the world
    // runs, though the gating tag is still in place.
    EXPECT_EQ(trace, (std::vector<std::string>{"update stage", "late update stage"}));
}

}  // namespace
