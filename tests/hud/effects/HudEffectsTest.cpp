/*
 * Steps HUD effects frame by frame and checks when they act, how often, and that they leave
 * nothing behind. The fixture registers the effect templates and records played sound ids and
 * counter requests. Tests then spawn a template or build an object by hand, advance the clock with
 * Step or Run, and read the component's state. The coin tests also follow a shared block count:
 * each shower holds one block on the bars from its creation until it is gone. Times are checked in
 * windows a few frames wide, so a changed duration in an effect usually means new numbers here.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "hud/bars/CoinsPanel.h"
#include "hud/bars/HudTags.h"
#include "hud/effects/AdvCoinsFx.h"
#include "hud/effects/AnimationStartRandomDelay.h"
#include "hud/effects/AtackMode_ShakeShield.h"
#include "hud/effects/FxOnComplete.h"
#include "hud/effects/HudEffectTemplates.h"
#include "hud/effects/LightSweepController.h"
#include "hud/effects/ParticlrSystem_PingPongAnim.h"
#include "popups/context/GameLinks.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using Varko::FX::HudEffectTemplates;

// Gives the object an animator whose layer lists "Idle" first, then the named states. The tests
// rely on finding the animator in "Idle" until something plays another state, which is how they
// tell whether a component has acted.
Engine::Animator* WithStates(Engine::GameObject& object, std::initializer_list<const char*> states) {
    auto controller = Engine::AnimatorController::Create("Test");
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle");
    for (const char* state : states) layer.AddState(state);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

class HudEffectsTest : public WidgetTest {
protected:
    // Both hooks capture this fixture, so the destructor has to take them down again. Each counter
    // request is stamped with the clock on arrival, which lets a test measure its delay from the
    // start of a shower.
    HudEffectsTest() {
        HudEffectTemplates::RegisterAll();
        Varko::Core::GameLinks::playSfx = [this](const std::string& id) { sounds.push_back(id); };
        counterId = effects.evSetCounter().Subscribe([this](ItemType type, std::int64_t delta, float seconds) {
            requests.push_back({type, delta, seconds, static_cast<float>(clock->MonotonicSeconds())});
        });
    }
    // Runs before the base fixture is torn down, so the effects and the clock it provides are
    // still there while the hooks are removed and the scenes cleared.
    ~HudEffectsTest() override {
        effects.evSetCounter().Unsubscribe(counterId);
        Varko::Core::GameLinks::Reset();
        Engine::SceneManager::ClearScenes();
    }
    // Advances in frames of 10 ms. Adding 0.5 before the cast rounds to the nearest frame: 0.13 s
    // gives 13 frames even if the division lands a hair below 13, where plain truncation would
    // lose one.
    void Run(double seconds) { Step(0.01, static_cast<int>(seconds / 0.01 + 0.5)); }
    // Builds the landing place for the coins. The target is a child of the bar, so (300, 400) is
    // an offset from it, 500 units away. The shower tests call this before they instantiate the
    // effect.
    void CoinsBar() {
        Engine::GameObject* bar = Engine::GameObject::Create("CoinsBar");
        bar->SetTag(Varko::Hud::Tags::CoinsBar);
        auto* panel = bar->AddComponent<Varko::Hud::CoinsPanel>();
        Engine::GameObject* target = Engine::GameObject::Create("CoinTarget", bar);
        target->GetTransform().localPosition = {300, 400, 0};
        panel->coinTarget = target;
    }
    /// Frames until the effect's first path bends (its shower began); bounded.
    void AwaitAppeared(const Varko::FX::AdvCoinsFx& effect, float sign) {
        // At most 100 frames, one second. A failed ASSERT in a helper leaves only the helper, so
        // the calling test still runs on after it.
        for (int i = 0; i < 100 && effect.Sign() == sign; ++i) Step(0.01);
        ASSERT_NE(effect.Sign(), sign) << "the entry animation never started the shower";
        EXPECT_GE(clock->MonotonicSeconds(), HudEffectTemplates::ADV_COINS_APPEAR_SECONDS);
    }
    // Looks at direct children only and matches part of the name, so a suffix on an instantiated
    // coin does not hide it.
    static std::size_t Coins(const Engine::GameObject& effect) {
        std::size_t coins = 0;
        for (const Engine::GameObject* child : effect.Children()) coins += child->Name().find("AdvCoin") != std::string::npos ? 1 : 0;
        return coins;
    }

    // The field seconds is the duration passed with the request, while at is the clock time when
    // it arrived.
    struct Request {
        ItemType type;
        std::int64_t delta;
        float seconds;
        float at;
    };
    std::vector<std::string> sounds;
    std::vector<Request> requests;
    Engine::SubscriptionId counterId = 0;
};

// Follows one shower from creation to destruction, with times counted from the frame in which the
// path first bends. The counter request comes at 0.35 s, the shadow is gone by 1.38 s, and the
// whole object is gone by 1.48 s.
TEST_F(HudEffectsTest, AdvertCoinsShowerIntoTheCoinsBarWhileItCounts) {
    CoinsBar();
    Engine::GameObject* root = Engine::Templates::Instantiate(HudEffectTemplates::ADV_COINS);
    auto* effect = root->GetComponent<Varko::FX::AdvCoinsFx>();
    effect->count = 5000;
    // No frame has run yet, so the block must be taken during instantiation and not on the first
    // update.
    EXPECT_EQ(effects.BarBlockCounter(), 1) << "blocked from creation";
    // The raw root pointer cannot tell that its object was destroyed. This reference reads null
    // afterwards, which the end of the test depends on.
    Engine::Ref<Engine::GameObject> alive(root);
    Step(0.01);
    // The side is read, not assumed: the checks below only need the sign to flip for the first
    // coin and flip back for the second.
    const float sign = effect->Sign();
    // The template's entry animation starts the shower at its end.
    AwaitAppeared(*effect, sign);
    const float start = static_cast<float>(clock->MonotonicSeconds());
    EXPECT_EQ(effect->Sign(), -sign) << "the first coin bent to one side";
    Run(0.13);
    EXPECT_EQ(effect->Sign(), sign) << "the second to the other";
    Run(0.9);
    EXPECT_EQ(Coins(*root), 3U) << "the coins go as they arrive";
    EXPECT_TRUE(root->Find("Shadow")->ActiveInHierarchy()) << "the shadow under the shower";
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].type, ItemType::coins);
    EXPECT_EQ(requests[0].delta, 5000);
    // The tolerance of 0.02 s is two frames of this test's clock.
    EXPECT_NEAR(requests[0].at - start, 0.35, 0.02);
    EXPECT_FLOAT_EQ(requests[0].seconds, 1.43F);
    EXPECT_FALSE(effect->Completed());
    Run(0.35);
    EXPECT_NE(alive.Get(), nullptr) << "1.38 s in";
    EXPECT_FALSE(root->Find("Shadow")->ActiveInHierarchy()) << "the last coin took the shadow away";
    Run(0.1);
    EXPECT_EQ(alive.Get(), nullptr) << "the last coin completed and destroyed it, about 1.43 s in";
    EXPECT_EQ(effects.BarBlockCounter(), 0);
    // Several coins land, but the tick is heard once for the whole shower.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "CounterTick"), 1);
}

// Takes three ways out of the effect: finishing at once, being destroyed before it starts, and
// landing a single coin. The block count must go 2, 1, 0 and end at 0 again; a release that is
// missed or doubled would show here or in the error log.
TEST_F(HudEffectsTest, AdvertCoinsGiveTheirBlockBackExactlyOnce) {
    CoinsBar();
    // Two in a row: blocked until both are gone.
    Engine::GameObject* first = Engine::Templates::Instantiate(HudEffectTemplates::ADV_COINS);
    Engine::GameObject* second = Engine::Templates::Instantiate(HudEffectTemplates::ADV_COINS);
    EXPECT_EQ(effects.BarBlockCounter(), 2);
    Step(0.01);
    // Sends by hand the message that starts the shower, so this effect ends without waiting for
    // its entry animation while the second one still holds its block.
    Engine::AnimationEvents::SendMessage(*first, "ObjectAppeared");  // a prize of 0: it ends at once
    Step(0.01);
    EXPECT_EQ(effects.BarBlockCounter(), 1);
    Engine::Object::Destroy(second);  // gone before its animation started it
    Step(0.01);
    EXPECT_EQ(effects.BarBlockCounter(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0U) << "no stray release";
    // One coin: nothing but the last flies.
    Engine::GameObject* single = Engine::Templates::Instantiate(HudEffectTemplates::ADV_COINS);
    auto* effect = single->GetComponent<Varko::FX::AdvCoinsFx>();
    effect->count = 10;
    effect->particleCount = 1;
    Step(0.01);
    AwaitAppeared(*effect, effect->Sign());
    // The single coin is still in flight here, yet the count is zero: the last coin is not among
    // the children that Coins matches.
    EXPECT_EQ(Coins(*single), 0U);
    const Engine::Ref<Engine::GameObject> watched(single);
    Run(0.5);
    EXPECT_EQ(watched.Get(), nullptr) << "the one coin has landed and the effect is gone";
    EXPECT_EQ(effects.BarBlockCounter(), 0) << "its block released";
}

// Equal minimum and maximum delays make the random wait exact. With 2 s, round one plays between
// 1.90 and 2.05 s and round two between 3.95 and 4.10 s, so the action repeats and does not fire
// early.
TEST_F(HudEffectsTest, RepeatersWaitBeforeEachActionAndStopWhenHidden) {
    Engine::GameObject* object = Engine::GameObject::Create("Sweep");
    auto* animator = WithStates(*object, {"Sweep"});
    auto* sweep = object->AddComponent<Varko::FX::LightSweepController>();
    sweep->lightSweepAnim = animator;
    sweep->animationName = "Sweep";
    sweep->minDelayTime = sweep->maxDelayTime = 2;
    for (int round = 0; round < 2; ++round) {
        Run(1.9);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << round;
        Run(0.15);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sweep")) << round;
        // Returning to "Idle" by hand lets the next round tell a new play from the old one.
        animator->Play("Idle");
    }

    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden");
    auto* own = WithStates(*hidden, {"Show"});
    auto* repeater = hidden->AddComponent<Varko::FX::AnimationStartRandomDelay>();
    repeater->animationName = "Show";
    repeater->minDelayTime = repeater->maxDelayTime = 1;
    Run(0.5);
    // Sent at 0.5 s of a 1 s wait. The next run goes on to 1.5 s, well past the moment when "Show"
    // would have played.
    Engine::AnimationEvents::SendMessage(*hidden, "HideObject");
    Run(1.0);
    EXPECT_TRUE(own->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "hidden during the wait: never played";
    EXPECT_TRUE(repeater->hide);
}

TEST_F(HudEffectsTest, TheShieldShakesOncePerRequest) {
    Engine::GameObject* object = Engine::GameObject::Create("Shield");
    auto* shake = object->AddComponent<Varko::FX::AtackMode_ShakeShield>();
    shake->startShake = true;
    Run(0.5);
    EXPECT_EQ(shake->Shakes(), 1) << "held for many frames";
    shake->startShake = false;
    // The component needs a frame with the flag down to see the release; the shake is triggered by
    // the change to true, not by the flag being held.
    Step(0.01);
    shake->startShake = true;
    Run(0.1);
    EXPECT_EQ(shake->Shakes(), 2);
    Run(1.0);
    EXPECT_EQ(object->GetTransform().localPosition, (Engine::Vector3{0, 0, 0})) << "back where it stood";
}

// With 12 intervals, key 3 lies at time 0.25 with value 1 and key 12 at time 1 with value 0, so
// the curve starts and ends at zero.
TEST_F(HudEffectsTest, ThePingPongCurveAlternatesAndParticlesReportTheirEndOnce) {
    const Engine::AnimationCurve curve = Varko::FX::ParticlrSystem_PingPongAnim::PingPongCurve(2.0F, 3);
    ASSERT_EQ(curve.Length(), 13) << "n = 12: keys 0 … 1";
    for (int i = 0; i <= 12; ++i) {
        EXPECT_FLOAT_EQ(curve.Keys()[static_cast<std::size_t>(i)].time, static_cast<float>(i) / 12.0F);
        EXPECT_FLOAT_EQ(curve.Keys()[static_cast<std::size_t>(i)].value, i % 2 == 1 && i < 12 ? 1.0F : 0.0F) << i;
    }
    EXPECT_EQ(Varko::FX::ParticlrSystem_PingPongAnim::PingPongCurve(0.2F, 3).Length(), 2) << "below two: the first frame";

    Engine::GameObject* object = Engine::GameObject::Create("Burst");
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // Emission and particle lifetime are 0.2 s each and nothing loops, so the burst is over after
    // about 0.4 s. The rest of the one-second run would catch a second completion report.
    particles->Main().loop = false;
    particles->Main().duration = 0.2F;
    particles->Main().startLifetime = 0.2F;
    particles->Play();
    auto* done = object->AddComponent<Assets::Scripts::Utils::Fx::FxOnComplete>();
    done->autoDestroy = false;
    int completions = 0;
    done->OnAnimationCompleteEvent().AddListener([&] { ++completions; });
    Run(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(done->Completed());
    EXPECT_FALSE(object->IsDestroyRequested()) << "stays without auto-destroy";
}

}  // namespace
}  // namespace VarkoTest
