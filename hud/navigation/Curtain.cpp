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
    static const bool registered = [] {
        Engine::AnimationEvents::Register<Curtain>("OnAnimationComplete", &Curtain::OnAnimationComplete);
        return true;
    }();
    (void)registered;
}
}  // namespace

Curtain::Curtain() { RegisterAnimationEvents(); }

Curtain::Curtain(const Curtain& other) : Framework::GameBehaviour(other) { RegisterAnimationEvents(); }

void Curtain::Awake() { animator = GetComponent<Engine::Animator>(); }

Engine::RoutineHandle Curtain::SetState(bool isActive) { return StartRoutine(StateRoutine(isActive)); }

void Curtain::OnAnimationComplete() { busy = false; }

Engine::Routine Curtain::StateRoutine(bool isActive) {
    // Bounded like the animation's own wait: a routine stopped mid-animation leaves `busy` set,
    // which must not hold every later transition.
    const double queued = Engine::Time::RealtimeSinceStartupAsDouble();
    while (busy) {
        if (Engine::Time::RealtimeSinceStartupAsDouble() - queued >= MAX_ANIMATION_SECONDS) {
            Engine::Log::ErrorF("[Curtain] [SetState] the previous animation did not report its end within {0} s",
                                MAX_ANIMATION_SECONDS);
            busy = false;
            break;
        }
        co_await Engine::NextFrame();
    }
    Engine::Animator* current = animator.Get();
    if (current == nullptr || current->GetBool(PARAM_ACTIVE) == isActive) co_return;

    busy = true;
    Engine::Log::Info(isActive ? "[Curtain] [SetState] closing" : "[Curtain] [SetState] opening");
    current->SetBool(PARAM_ACTIVE, isActive);
    if (isActive) {
        if (Framework::IViewContext* context = ContextOrNull()) {
            if (Audio::AudioController* audio = context->AudioOrNull()) audio->Play(Audio::AudioType::Sfx, CLOSE_SOUND);
        }
    }
    const double started = Engine::Time::RealtimeSinceStartupAsDouble();
    while (busy) {
        if (Engine::Time::RealtimeSinceStartupAsDouble() - started >= MAX_ANIMATION_SECONDS) {
            Engine::Log::ErrorF("[Curtain] [SetState] the {0} animation did not report its end within {1} s",
                                isActive ? "close" : "open", MAX_ANIMATION_SECONDS);
            busy = false;
            break;
        }
        co_await Engine::NextFrame();
    }
}

std::shared_ptr<Engine::AnimatorController> Curtain::Controller() {
    using Engine::AnimationClip;
    using Engine::AnimationEvent;
    using Engine::AnimatorConditionMode;
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("CurtainController");
        Engine::AnimatorControllerParameter active;
        active.name = PARAM_ACTIVE;
        active.type = Engine::AnimatorControllerParameterType::Bool;
        built->parameters.push_back(active);

        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Open").AddTransition("Closing").When(AnimatorConditionMode::If, PARAM_ACTIVE);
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
