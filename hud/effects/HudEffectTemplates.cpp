/*
 * Builds the advert-coins effect and its two helper templates in code, and binds animation event
 * names to the methods they call. The effect's controller drives the sequence: the "Appear" clip
 * ends in `ObjectAppeared`, which starts the shower, and the effect later triggers "HideShadow"
 * and plays "FlyLast". State, trigger, event and child names are plain strings shared with the
 * effect classes, so a rename has to be made on both sides.
 */
#include "hud/effects/HudEffectTemplates.h"

#include "assets/animation/StateParameterBehaviours.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "hud/HudAnimators.h"
#include "hud/effects/AdvCoinsFx.h"
#include "hud/effects/AnimationStartRandomDelay.h"
#include "hud/effects/ControllerParticleFX.h"
#include "hud/effects/FxOnComplete.h"
#include "hud/effects/PlayRandomAnimations.h"
#include "hud/effects/ShakeScale.h"

namespace Varko::FX {

void HudEffectTemplates::RegisterAnimationEvents() {
    // The static's initializer runs once per process, so repeated calls from the template builders
    // register nothing twice.
    static const bool registered = [] {
        using Engine::AnimationEvents;
        AnimationEvents::Register<AdvCoinsFx>("ObjectAppeared", &AdvCoinsFx::ObjectAppeared);
        AnimationEvents::Register<AdvCoinsFx>("DestroySelf", &AdvCoinsFx::DestroySelf);
        AnimationEvents::Register<AdvCoinsFx>("OnAnimationComplete", &AdvCoinsFx::OnAnimationComplete);
        AnimationEvents::Register<AnimationStartRandomDelay>("HideObject", &AnimationStartRandomDelay::HideObject);
        AnimationEvents::Register<ControllerParticleFX>("EmitParticlesFX", &ControllerParticleFX::EmitParticlesFX);
        AnimationEvents::Register<ShakeScale>("WiggleScale", &ShakeScale::WiggleScale);
        AnimationEvents::Register<PlayRandomAnimations>("PlayNextAnimation", &PlayRandomAnimations::PlayNextAnimation);
        using Assets::Scripts::Utils::Fx::FxOnComplete;
        AnimationEvents::Register<FxOnComplete>("OnAnimationComplete", &FxOnComplete::OnAnimationComplete);
        return true;
    }();
    (void)registered;
}

void HudEffectTemplates::RegisterAll() {
    RegisterAnimationEvents();
    Engine::Templates::Register(ADV_COIN, [](Engine::GameObject& root) { root.AddComponent<Engine::SpriteRenderer>(); });
    Engine::Templates::Register(ADV_SPLASH, [](Engine::GameObject& root) {
        auto* particles = root.AddComponent<Engine::ParticleSystem>();
        // A looping system would stay alive, and `FxOnComplete` would never destroy the splash.
        particles->Main().loop = false;
        particles->Main().duration = 0.3F;
        // Added after the particle system, which `FxOnComplete` looks up in its `Awake`.
        auto* done = root.AddComponent<Assets::Scripts::Utils::Fx::FxOnComplete>();
        done->autoDestroy = true;
    });
    Engine::Templates::Register(ADV_COINS, [](Engine::GameObject& root) {
        auto* animator = root.AddComponent<Engine::Animator>();
        auto controller = Hud::HudAnimators::Parameters("AdvCoinsFx", {"HideShadow"});
        // The coins come into view, then the shower starts.
        controller->AddLayer("Base").AddState(
            "Appear", Engine::AnimationClip::Create("AdvCoinsFxAppear", ADV_COINS_APPEAR_SECONDS, false,
                                                    {Engine::AnimationEvent{ADV_COINS_APPEAR_SECONDS, "ObjectAppeared", 0, 0, {}}}));
        // `back()` is still "Base" here; once the "Shadow" layer is added it would be the wrong
        // layer. The state has no clip and is the target of the effect's `Play("FlyLast")`.
        controller->layers.back().AddState("FlyLast");
        // The shower's shadow lies under the coins until the last one leaves ("HideShadow").
        auto& shadow = controller->AddLayer("Shadow");
        // Both behaviours find the shadow by name, so the child created below has to be called
        // "Shadow".
        shadow.AddState("Shown").AddBehaviour<Framework::Animation::SetActiveOnEnter>("Shadow", true);
        shadow.AddState("Hidden").AddBehaviour<Framework::Animation::SetActiveOnEnter>("Shadow", false);
        // `front()` is "Shown", the first state added; the trigger takes the layer from there to
        // "Hidden".
        shadow.states.front().AddTransition("Hidden").When(Engine::AnimatorConditionMode::If, "HideShadow");
        animator->SetRuntimeAnimatorController(controller);
        Engine::GameObject::Create("Shadow", &root)->AddComponent<Engine::SpriteRenderer>();
        auto* effect = root.AddComponent<AdvCoinsFx>();
        effect->oneUnitTemplate = ADV_COIN;
        effect->splashTemplate = ADV_SPLASH;
        // This coin is part of the template, unlike the others, which are instantiated from
        // `oneUnitTemplate` during the shower.
        Engine::GameObject* last = Engine::GameObject::Create("FlyObject", &root);
        last->AddComponent<Engine::SpriteRenderer>();
        effect->flyObject = last;
    });
}

}  // namespace Varko::FX
