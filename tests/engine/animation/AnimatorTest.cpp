#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;
using Engine::GameObject;

/// Receives the animation events of the tests.
class EventReceiver : public Engine::Component {
public:
    ENGINE_CLONEABLE(EventReceiver)
    EventReceiver() {
        Engine::AnimationEvents::Register<EventReceiver>("OnShowed", &EventReceiver::OnShowed);
        Engine::AnimationEvents::Register<EventReceiver>("Tick", &EventReceiver::Tick);
        Engine::AnimationEvents::Register<EventReceiver>("Named", &EventReceiver::Named);
    }
    virtual void OnShowed() { calls.push_back("OnShowed"); }
    void Tick(int value) { calls.push_back("Tick" + std::to_string(value)); }
    void Named(const std::string& text) { calls.push_back("Named:" + text); }
    std::vector<std::string> calls;
};

class DerivedReceiver : public EventReceiver {
public:
    ENGINE_CLONEABLE(DerivedReceiver)
    void OnShowed() override { calls.push_back("Derived"); }
};

/// Records the state callbacks it gets.
class Recorder : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(Recorder)
    explicit Recorder(std::vector<std::string>* log = nullptr) : m_log(log) {}
    void OnStateEnter(Animator&, const Engine::AnimatorStateInfo& info, int) override { Add("enter " + info.name); }
    void OnStateUpdate(Animator&, const Engine::AnimatorStateInfo& info, int) override { Add("update " + info.name); }
    void OnStateExit(Animator&, const Engine::AnimatorStateInfo& info, int) override { Add("exit " + info.name); }

private:
    void Add(std::string entry) {
        if (m_log) m_log->push_back(std::move(entry));
    }
    std::vector<std::string>* m_log;
};

/// Records only the entries and exits of its state: with no update hook of its own, it lets an
/// animator rest in that state.
class EnterExitRecorder : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(EnterExitRecorder)
    explicit EnterExitRecorder(std::vector<std::string>* log) : m_log(log) {}
    void OnStateEnter(Animator&, const Engine::AnimatorStateInfo& info, int) override { m_log->push_back("enter " + info.name); }
    void OnStateExit(Animator&, const Engine::AnimatorStateInfo& info, int) override { m_log->push_back("exit " + info.name); }

private:
    std::vector<std::string>* m_log;
};

/// An update hook that does nothing; but a state that has it is stepped every frame, so an
/// animator with it on every state never rests.
class KeepsAwake : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(KeepsAwake)
    void OnStateUpdate(Animator&, const Engine::AnimatorStateInfo&, int) override {}
};

/// Runs `each` in every Update and `once` in the next.
class Probe : public Engine::Component {
public:
    std::function<void()> each;
    std::function<void()> once;

protected:
    void Update() override {
        if (each) each();
        if (auto run = std::exchange(once, nullptr)) run();
    }
};

class AnimatorTest : public VarkoTest::EngineTest {
protected:
    AnimatorTest() {
        controller = Engine::AnimatorController::Create("Window");
        controller->AddParameter("showed", AnimatorControllerParameterType::Bool)
            .AddParameter("Pop", AnimatorControllerParameterType::Trigger)
            .AddParameter("Animation", AnimatorControllerParameterType::Int)
            .AddParameter("SpeedMult", AnimatorControllerParameterType::Float);
        controller->parameters.back().defaultFloat = 1;
        auto& layer = controller->AddLayer("Base Layer");
        auto& idle = layer.AddState("Idle", AnimationClip::Create("idle", 1.0F, true));
        idle.AddTransition("Show").When(AnimatorConditionMode::If, "showed");
        idle.AddTransition("Variant").When(AnimatorConditionMode::Equals, "Animation", 2);
        auto& show = layer.AddState("Show", AnimationClip::Create("show", 0.5F, false, {{0.5F, "OnShowed", 0, 0, ""}}));
        show.AddTransition("Hide").When(AnimatorConditionMode::IfNot, "showed");
        layer.AddState("Hide", AnimationClip::Create("hide", 0.5F));
        layer.AddState("Variant", AnimationClip::Create("variant", 1.0F));
        layer.AddState("Pop", AnimationClip::Create("pop", 1.0F));
        layer.AddAnyStateTransition("Pop").When(AnimatorConditionMode::If, "Pop");
    }

    Animator* MakeAnimator() {
        auto* object = GameObject::Create("Window");
        receiver = object->AddComponent<EventReceiver>();
        auto* animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    Engine::AnimatorControllerPtr controller;
    EventReceiver* receiver = nullptr;
};

TEST_F(AnimatorTest, ParametersDriveTheControllersTransitions) {
    Animator* animator = MakeAnimator();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Step();
    animator->SetBool("showed", true);
    EXPECT_TRUE(animator->GetBool("showed"));
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Show"));

    animator->SetTrigger("Pop");
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    EXPECT_FALSE(animator->IsTriggerSet("Pop"));  // used up by the transition
    Step(0.1, 3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));  // a used trigger fires once

    animator->Play("Idle");
    animator->SetBool("showed", false);
    animator->SetInteger("Animation", 2);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Variant"));
    EXPECT_EQ(animator->GetInteger("Animation"), 2);

    animator->SetBool("missing", true);  // unknown parameters are refused with a warning
    EXPECT_FALSE(animator->HasParameter("missing"));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1U);
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextUpdateAndTracksNormalizedTime) {
    Animator* animator = MakeAnimator();
    Step(0.25);
    animator->Play("Variant", 0, 0.5F);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Step(0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Variant"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75F);
    Step(0.5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25F);  // past the end, not looped

    // Playing the current state without a time keeps its time; with a time it restarts.
    animator->Play("Variant");
    Step(0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5F);
    animator->Play("Variant", 0, 0);
    Step(0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F);

    // Speed multiplies game time; a state's speed parameter multiplies again.
    controller->layers[0].states[3].speedParameter = "SpeedMult";
    animator->SetFloat("SpeedMult", 2);
    animator->SetSpeed(0.5F);
    Step(0.5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75F);

    animator->Play("Nowhere");
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1U);
}

TEST_F(AnimatorTest, CrossFadeRunsBothStatesUntilItsDurationHasPassed) {
    Animator* animator = MakeAnimator();
    Step(0.5);
    animator->CrossFade("Pop", 0.5F, 0, 0.1F);  // half of Idle's second
    Step(0.25);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Pop"));
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.35F);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].weight, 0.5F);
    Step(0.25);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6F);
    EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Pop"));
}

TEST_F(AnimatorTest, ClipEventsCallNamedMethodsAsTimePassesThem) {
    Animator* animator = MakeAnimator();
    controller->layers[0].states[0].clip->events = {{0.0F, "Tick", 0, 7, ""}};  // Idle loops
    Step(0.4);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Tick7"}));  // at the start of the first pass
    Step(0.4);
    Step(0.4);  // passes 1.0: the second loop begins
    EXPECT_EQ(receiver->calls.size(), 2U);
    Step(2.0);  // two more loop starts in one update
    EXPECT_EQ(receiver->calls.size(), 4U);

    receiver->calls.clear();
    animator->SetBool("showed", true);
    Step(0.1);  // into Show
    Step(0.3);
    EXPECT_TRUE(receiver->calls.empty());
    Step(0.3);  // passes the end of the show clip
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnShowed"}));
    Step(1.0);  // a clip that does not loop calls its events once
    EXPECT_EQ(receiver->calls.size(), 1U);

    EXPECT_EQ(animator->SendAnimationEvent({0, "Named", 0, 0, "hello"}), 1);
    EXPECT_EQ(receiver->calls.back(), "Named:hello");
    EXPECT_EQ(animator->SendAnimationEvent({0, "Unknown", 0, 0, ""}), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1U);
}

TEST_F(AnimatorTest, EventsReachOverridesOfDerivedReceivers) {
    auto* object = GameObject::Create("Derived");
    auto* derived = object->AddComponent<DerivedReceiver>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animator->SendAnimationEvent({0, "OnShowed", 0, 0, ""});
    EXPECT_EQ(derived->calls, (std::vector<std::string>{"Derived"}));
}

/// On "Relay": sends "OnShowed" to its own object while the event runs, destroys `victim` and
/// registers `Late` for "Relay".
class Relay : public Engine::Component {
public:
    ENGINE_CLONEABLE(Relay)
    Relay() { Engine::AnimationEvents::Register<Relay>("Relay", &Relay::OnRelay); }
    void OnRelay();
    Engine::Component* victim = nullptr;
    int relays = 0;
};

class Late : public Engine::Component {
public:
    ENGINE_CLONEABLE(Late)
    void OnRelay() { ++relays; }
    int relays = 0;
};

void Relay::OnRelay() {
    ++relays;
    Engine::AnimationEvents::SendMessage(GetGameObject(), "OnShowed");
    if (victim != nullptr) Engine::Object::Destroy(std::exchange(victim, nullptr));
    Engine::AnimationEvents::Register<Late>("Relay", &Late::OnRelay);
}

TEST_F(AnimatorTest, AReceiverMaySendEventsDestroyReceiversAndRegisterMethodsWhileAnEventRuns) {
    auto* object = GameObject::Create("Relayed");
    auto* relay = object->AddComponent<Relay>();
    auto* shown = object->AddComponent<EventReceiver>();
    auto* victim = object->AddComponent<Relay>();
    auto* late = object->AddComponent<Late>();
    relay->victim = victim;
    auto* animator = object->AddComponent<Animator>();

    // The nested event reaches the receiver; the destroyed one and the type registered meanwhile
    // are not called by this event.
    EXPECT_EQ(animator->SendAnimationEvent({0, "Relay", 0, 0, ""}), 1);
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"OnShowed"}));
    EXPECT_EQ(victim->relays, 0);
    EXPECT_EQ(late->relays, 0);
    // The next event reaches the new registration after the nested one has run.
    EXPECT_EQ(animator->SendAnimationEvent({0, "Relay", 0, 0, ""}), 2);
    EXPECT_EQ(shown->calls.size(), 2U);
    EXPECT_EQ(late->relays, 1);
    EXPECT_EQ(relay->relays, 2);
}

TEST_F(AnimatorTest, StateBehavioursGetEnterUpdatesAndExitOncePerPass) {
    std::vector<std::string> calls;
    controller->layers[0].states[0].AddBehaviour<Recorder>(&calls);
    controller->layers[0].states[1].AddBehaviour<Recorder>(&calls);
    Animator* animator = MakeAnimator();
    EXPECT_EQ(animator->GetBehaviours<Recorder>().size(), 2U);
    Step();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"enter Idle", "update Idle"}));
    calls.clear();
    animator->SetBool("showed", true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"update Idle", "exit Idle", "enter Show"}));
    calls.clear();
    animator->Play("Hide");
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Show"}));

    // Behaviours are per animator: a second animator runs its own copies.
    EXPECT_NE(MakeAnimator()->GetBehaviours<Recorder>()[0], animator->GetBehaviours<Recorder>()[0]);
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheirTime) {
    auto& show = controller->layers[0].states[1];
    show.transitions.clear();
    auto& toIdle = show.AddTransition("Idle");
    toIdle.hasExitTime = true;
    toIdle.exitTime = 1.0F;
    toIdle.hasFixedDuration = false;
    toIdle.duration = 0.5F;  // a quarter of a second of Show's half second
    Animator* animator = MakeAnimator();
    animator->Play("Show");
    Step(0.25);
    EXPECT_FALSE(animator->IsInTransition(0));
    Step(0.3);
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, ReenablingStartsAnewUnlessStateIsKept) {
    Animator* animator = MakeAnimator();
    animator->Play("Pop");
    animator->SetInteger("Animation", 5);
    Step();
    animator->SetEnabled(false);
    Step(1.0);  // a disabled animator does not advance
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator->GetInteger("Animation"), 0);

    // Values set on an animator that was never enabled are kept when it is enabled.
    auto* object = GameObject::Create("Inactive");
    object->SetActive(false);
    auto* inactive = object->AddComponent<Animator>();
    inactive->SetRuntimeAnimatorController(controller);
    inactive->SetBool("showed", true);
    object->SetActive(true);
    EXPECT_TRUE(inactive->GetBool("showed"));

    animator->SetKeepAnimatorStateOnDisable(true);
    animator->Play("Pop");
    Step(0.5);
    animator->SetEnabled(false);
    animator->Advance(0.25F);  // stepping by hand works while disabled
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75F);
}

/// Sets a flag as its object is enabled, as a view beside an animator does for the screen it
/// shows coming back.
class FlagOnEnable : public Engine::Component {
public:
    Animator* animator = nullptr;
    int value = 0;

protected:
    void OnEnable() override {
        if (animator != nullptr) animator->SetInteger("Animation", value);
    }
};

// A view enabled before the animator on the same object sets its flag while the animator still
// waits for its own enable: the re-enable must not drop it to its default, or the part it drives
// falls back to its first look whenever its screen is suspended and restored. Values set before
// the disable still start anew.
TEST_F(AnimatorTest, ValuesSetWhileDisabledSurviveTheReenable) {
    auto* object = GameObject::Create("Screen");
    auto* view = object->AddComponent<FlagOnEnable>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    view->animator = animator;
    animator->SetInteger("Animation", 2);
    Step();
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Variant"));

    animator->SetBool("showed", true);  // set while enabled: gone after the re-enable
    object->SetActive(false);
    view->value = 3;
    object->SetActive(true);  // the view's enable comes first
    EXPECT_EQ(animator->GetInteger("Animation"), 3);
    EXPECT_FALSE(animator->GetBool("showed"));

    // Set on the disabled animator from outside (an update that arrived while the screen was away).
    object->SetActive(false);
    view->animator = nullptr;
    animator->SetTrigger("Pop");
    animator->SetBool("showed", true);
    object->SetActive(true);
    EXPECT_TRUE(animator->IsTriggerSet("Pop"));
    EXPECT_TRUE(animator->GetBool("showed"));
    EXPECT_EQ(animator->GetInteger("Animation"), 0);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
}

// A resting animator reads and acts as one stepped every frame: beside a twin whose controller has
// a do-nothing update hook on every state (so it never rests), read before the animators' turn in
// the update stage, after it and between frames, through changes made at each of those places.
// Both have behaviours that only mark entries and exits on every state, which do not keep an
// animator awake and see the same entries and exits.
TEST_F(AnimatorTest, ARestingAnimatorReadsAndActsAsOneSteppedEveryFrame) {
    std::vector<std::string> restingStates;
    std::vector<std::string> steppedStates;
    auto awake = std::make_shared<Engine::AnimatorController>(*controller);
    for (auto& state : controller->layers[0].states) state.AddBehaviour<EnterExitRecorder>(&restingStates);
    for (auto& state : awake->layers[0].states) {
        state.AddBehaviour<EnterExitRecorder>(&steppedStates);
        state.AddBehaviour<KeepsAwake>();
    }
    auto* before = GameObject::Create("Before")->AddComponent<Probe>();
    Animator* resting = MakeAnimator();
    EventReceiver* restingEvents = receiver;
    Animator* stepped = MakeAnimator();
    stepped->SetRuntimeAnimatorController(awake);
    EventReceiver* steppedEvents = receiver;
    auto* after = GameObject::Create("After")->AddComponent<Probe>();

    const auto same = [&](const char* where) {
        SCOPED_TRACE(where);
        const auto a = resting->GetCurrentAnimatorStateInfo(0);
        const auto b = stepped->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(a.name, b.name);
        EXPECT_NEAR(a.normalizedTime, b.normalizedTime, 1e-4);
        EXPECT_EQ(resting->IsInTransition(0), stepped->IsInTransition(0));
        EXPECT_EQ(restingEvents->calls, steppedEvents->calls);
        EXPECT_EQ(restingStates, steppedStates);
    };
    before->each = [&] { same("before the animators"); };
    after->each = [&] { same("after the animators"); };

    enum class At { Before, After, Between };
    struct Change {
        int frame;
        At at;
        std::function<void(Animator&)> apply;  // to both
    };
    const std::vector<Change> script = {
        {5, At::Before, [](Animator& a) { a.SetBool("showed", true); }},  // into Show; its event at its end
        {15, At::After, [](Animator& a) { a.SetBool("showed", false); }},  // into Hide
        {20, At::Between, [](Animator& a) { a.SetTrigger("Pop"); }},       // from any state
        {25, At::After, [](Animator& a) { a.Play("Variant", 0, 0.5F); }},
        {30, At::Before, [](Animator& a) { a.SetSpeed(2); }},
        {35, At::Between, [](Animator& a) { a.CrossFade("Idle", 0.5F); }},
        {40, At::Between, [](Animator&) { Engine::Time::SetTimeScale(0.5F); }},
        {45, At::After,
         [](Animator& a) {
             a.SetKeepAnimatorStateOnDisable(true);
             a.SetEnabled(false);
         }},
        {48, At::Before, [](Animator& a) { a.SetEnabled(true); }},
        {55, At::Before, [](Animator& a) { a.SetInteger("Animation", 2); }},  // into Variant
    };
    int restingFrames = 0;
    for (int frame = 1; frame <= 65; ++frame) {
        for (const Change& change : script) {
            if (change.frame != frame) continue;
            const auto both = [&] {
                change.apply(*resting);
                change.apply(*stepped);
            };
            if (change.at == At::Between) {
                both();
            } else {
                (change.at == At::Before ? before : after)->once = both;
            }
        }
        Step(0.1);
        same("between frames");
        if (resting->IsResting()) ++restingFrames;
        EXPECT_FALSE(stepped->IsResting());
    }
    EXPECT_TRUE(resting->GetCurrentAnimatorStateInfo(0).IsName("Variant"));
    EXPECT_EQ(restingEvents->calls, (std::vector<std::string>{"OnShowed"}));
    EXPECT_EQ(std::count(restingStates.begin(), restingStates.end(), "enter Variant"), 2);
    EXPECT_GT(restingFrames, 40) << "it rests in every steady state";
}

}  // namespace

namespace {

using SendMessageTest = VarkoTest::EngineTest;

TEST_F(SendMessageTest, CallsTheNamedMethodAndReportsAMissingReceiver) {
    VarkoTest::LogRecorder log;
    GameObject* object = GameObject::Create("Target");
    auto* receiver = object->AddComponent<EventReceiver>();
    EXPECT_TRUE(Engine::AnimationEvents::SendMessage(*object, "OnShowed"));
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnShowed"}));
    EXPECT_FALSE(Engine::AnimationEvents::SendMessage(*object, "Nobody", Engine::SendMessageOptions::DontRequireReceiver));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_FALSE(Engine::AnimationEvents::SendMessage(*object, "Nobody"));
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(log.OfType(Engine::LogType::Error).at(0).message, "SendMessage Nobody has no receiver!");
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << "a message is no animation event";
}

}  // namespace
