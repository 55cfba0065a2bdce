/*
 * Runs the curtain's open and close animations one at a time. A request becomes a routine that
 * waits for the running animation, flips the animator's bool and then waits for its own animation.
 * The two sides meet in `busy`: the routine sets it and the event at the end of the clip clears
 * it. The animator controller is built in code.
 */
#include "hud/navigation/Curtain.h"

#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioType.h"

namespace Varko::FX {

namespace {
void RegisterAnimationEvents() {
    // A function-local static runs its initialiser once, so the event is registered by the first
    // curtain constructed and later ones add nothing.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<Curtain>("OnAnimationComplete", &Curtain::OnAnimationComplete);
        return true;
    }();
    (void)registered;
}
}  // namespace

Curtain::Curtain() { RegisterAnimationEvents(); }

// Copies neither `busy` nor the animator: a clone starts idle and finds its own animator in Awake.
Curtain::Curtain(const Curtain& other) : Framework::GameBehaviour(other) { RegisterAnimationEvents(); }

void Curtain::Awake() { animator = GetComponent<Engine::Animator>(); }

Engine::RoutineHandle Curtain::SetState(bool isActive) { return StartRoutine(StateRoutine(isActive)); }

void Curtain::OnAnimationComplete() { busy = false; }

Engine::Routine Curtain::WaitWhileBusy(const char* animation) {
    // Bounded: an animation that never reports its end, or a routine stopped mid-animation that
    // leaves `busy` set, must not hold every later transition.
    const double started = Engine::Time::RealtimeSinceStartupAsDouble();
    // Tested before any wait, so an idle curtain passes through without spending a frame.
    while (busy) {
        if (Engine::Time::RealtimeSinceStartupAsDouble() - started >= MAX_ANIMATION_SECONDS) {
            Engine::Log::ErrorF("[Curtain] [SetState] the {0} animation did not report its end within {1} s", animation,
                                MAX_ANIMATION_SECONDS);
            busy = false;
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine Curtain::StateRoutine(bool isActive) {
    {
        Engine::Routine previous = WaitWhileBusy("previous");
        co_await std::move(previous);
    }
    Engine::Animator* current = animator.Get();
    // Compared only after the wait, against what the previous request left. SetState(true) during
    // an opening waits, finds false and closes; SetState(false) during it waits, finds false and
    // ends.
    if (current == nullptr || current->GetBool(PARAM_ACTIVE) == isActive) co_return;

    // Set before the bool changes, so that the animation's end event has a flag to clear.
    busy = true;
    Engine::Log::Info(isActive ? "[Curtain] [SetState] closing" : "[Curtain] [SetState] opening");
    current->SetBool(PARAM_ACTIVE, isActive);
    if (isActive) {
        if (Framework::IViewContext* context = ContextOrNull()) {
            if (Audio::AudioController* audio = context->AudioOrNull()) audio->Play(Audio::AudioType::Sfx, CLOSE_SOUND);
        }
    }
    Engine::Routine own = WaitWhileBusy(isActive ? "close" : "open");
    co_await std::move(own);
}

std::shared_ptr<Engine::AnimatorController> Curtain::Controller() {
    using Engine::AnimationClip;
    using Engine::AnimationEvent;
    using Engine::AnimatorConditionMode;
    // One controller is built on first use and shared by the curtains that BuildTemplate makes.
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("CurtainController");
        Engine::AnimatorControllerParameter active;
        active.name = PARAM_ACTIVE;
        active.type = Engine::AnimatorControllerParameterType::Bool;
        built->parameters.push_back(active);

        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Open").AddTransition("Closing").When(AnimatorConditionMode::If, PARAM_ACTIVE);
        // The event sits at 0.5 s, the clip's full length, so `busy` clears when the animation
        // ends, well within the 5 s limit.
        auto& closing = layer.AddState(
            "Closing", AnimationClip::Create("CurtainClose", ANIMATION_SECONDS, false,
                                             {AnimationEvent{ANIMATION_SECONDS, "OnAnimationComplete", 0, 0, {}}}));
        closing.AddTransition("Closed").hasExitTime = true;
        layer.AddState("Closed").AddTransition("Opening").When(AnimatorConditionMode::IfNot, PARAM_ACTIVE);
        auto& opening = layer.AddState(
            "Opening", AnimationClip::Create("CurtainOpen", ANIMATION_SECONDS, false,
                                             {AnimationEvent{ANIMATION_SECONDS, "OnAnimationComplete", 0, 0, {}}}));
        opening.AddTransition("Open").hasExitTime = true;
        return built;
    }();
    return controller;
}

void Curtain::BuildTemplate(Engine::GameObject& root) {
    root.SetTag(TAG);
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Controller());
    root.AddComponent<Curtain>();
}

}  // namespace Varko::FX
