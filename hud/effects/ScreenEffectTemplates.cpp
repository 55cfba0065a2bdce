/*
 * Attaches ready-made decorative effects to a screen, map or banner, building the child objects,
 * animators and particle systems in code. Each public builder registers the animation events
 * first, then wires components that find one another by object, state and event name. Timed
 * repeaters or looping clips start an animation, and that clip's events call the component that
 * shakes, sparkles or picks the next clip. Those receivers sit on the same object as the animator,
 * so moving one to a child would need the wiring changed too.
 */
#include "hud/effects/ScreenEffectTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/effects/AnimationStartRandomDelay.h"
#include "hud/effects/AtackMode_ShakeShield.h"
#include "hud/effects/BannerVipFX.h"
#include "hud/effects/ControllerParticleFX.h"
#include "hud/effects/HudEffectTemplates.h"
#include "hud/effects/LevelBarStarAdd_BuildMode_FX.h"
#include "hud/effects/LightSweepController.h"
#include "hud/effects/ParticleSystem_StartRandomDelay.h"
#include "hud/effects/ParticlrSystem_PingPongAnim.h"
#include "hud/effects/PlayRandomAnimations.h"
#include "hud/effects/ShakePosition.h"
#include "hud/effects/ShakeRotation.h"
#include "hud/effects/ShakeScale.h"
#include "hud/effects/UniversalAppearance_FX_Controller.h"

namespace Varko::FX {

namespace {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::GameObject;

/// The shake requests that an animation keys on its object: the engine's clips carry events, not
/// property keys, so the clip's events set and clear the shake components' request flags.
class ShakeRequestKeys final : public Engine::Component {
public:
    ENGINE_CLONEABLE(ShakeRequestKeys)

    void StartShake() {
        // Either component may be absent, so the same class serves the shield and the robot.
        if (auto* shield = GetComponent<AtackMode_ShakeShield>()) shield->startShake = true;
        if (auto* rotation = GetComponent<ShakeRotation>()) rotation->start = true;
    }
    void EndShake() {
        // Clearing the flag arms the shield for its next shake.
        if (auto* shield = GetComponent<AtackMode_ShakeShield>()) shield->startShake = false;
    }
};

GameObject& Child(GameObject& parent, const char* name) {
    GameObject* child = GameObject::Create(name, &parent);
    child->AddComponent<Engine::RectTransform>();
    return *child;
}

/// An animator over one layer of the given states (the first plays at start).
Engine::Animator& Animate(GameObject& object, const char* name,
                          std::initializer_list<std::pair<const char*, std::shared_ptr<AnimationClip>>> states) {
    // The state names given here are the ones that the effects pass to `Play`; a state with a null
    // clip serves as a resting state.
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    auto& layer = controller->AddLayer("Base");
    for (const auto& [state, clip] : states) layer.AddState(state, clip);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return *animator;
}

/// A clip of `length` seconds that calls `event` at its end.
std::shared_ptr<AnimationClip> EndingIn(const char* name, float length, const char* event) {
    return AnimationClip::Create(name, length, false, {AnimationEvent{length, event, 0, 0, {}}});
}

Engine::ParticleSystem& Particles(GameObject& object, bool loop, float lifetime) {
    // One value sets both how long the system emits and how long a particle lives. With
    // `playOnAwake` off, the system waits for an explicit `Play`.
    auto* particles = object.AddComponent<Engine::ParticleSystem>();
    particles->Main().loop = loop;
    particles->Main().playOnAwake = false;
    particles->Main().duration = lifetime;
    particles->Main().startLifetime = lifetime;
    return *particles;
}

}  // namespace

void ScreenEffectTemplates::RegisterAnimationEvents() {
    // The initializer runs once, however many builders call this. `ShakeRequestKeys` is local to
    // this file, so its events can only be registered here.
    static const bool registered = [] {
        // The effects' own events (the wiggle, the sparkle, the robot's next trick).
        HudEffectTemplates::RegisterAnimationEvents();
        using Engine::AnimationEvents;
        AnimationEvents::Register<ShakeRequestKeys>("StartShake", &ShakeRequestKeys::StartShake);
        AnimationEvents::Register<ShakeRequestKeys>("EndShake", &ShakeRequestKeys::EndShake);
        return true;
    }();
    (void)registered;
}

void ScreenEffectTemplates::AddSlotScreenEffects(GameObject& screen) {
    RegisterAnimationEvents();
    GameObject& effects = Child(screen, "SlotEffects");
    // The sweep runs over the frame and ends in a sparkle.
    GameObject& sweep = Child(effects, "LightSweep");
    auto* sweeper = sweep.AddComponent<LightSweepController>();
    // The sweep's last moment, at 0.6 s, calls `EmitParticlesFX` on this object. The shortest wait
    // of 4 s is counted from the clip's start, so one sweep is over before the next begins.
    sweeper->lightSweepAnim = &Animate(sweep, "LightSweep", {{"Idle", nullptr}, {"LightSweep", EndingIn("LightSweep", 0.6F, "EmitParticlesFX")}});
    sweeper->minDelayTime = 4;
    sweeper->maxDelayTime = 8;
    sweeper->animationName = "LightSweep";
    GameObject& sparkle = Child(sweep, "Sparkle");
    // The emitter sits on the sweep, whose animator raises the event, and only points at the
    // sparkle.
    auto* emitter = sweep.AddComponent<ControllerParticleFX>();
    emitter->psSystem = &Particles(sparkle, false, 0.5F);
    emitter->psObject = &sparkle;
    // Stays inactive until the first `EmitParticlesFX` call activates it.
    sparkle.SetActive(false);
    // Glitter over the reels.
    GameObject& glitter = Child(effects, "Glitter");
    // Built without looping, so each `Play` from the timer gives one burst.
    Particles(glitter, false, 1.0F);
    auto* glitterTimer = glitter.AddComponent<ParticleSystem_StartRandomDelay>();
    glitterTimer->minDelayTime = 2;
    glitterTimer->maxDelayTime = 5;
    // The jackpot sign wiggles at random times: its own animation calls the wiggle.
    GameObject& sign = Child(effects, "JackpotSign");
    // "Idle" comes first so that the sign rests until the timer plays "Wiggle"; `WiggleScale` is
    // then called 0.3 s later, at the clip's end.
    Animate(sign, "JackpotSign", {{"Idle", nullptr}, {"Wiggle", EndingIn("Wiggle", 0.3F, "WiggleScale")}});
    auto* wiggler = sign.AddComponent<AnimationStartRandomDelay>();
    wiggler->minDelayTime = 5;
    wiggler->maxDelayTime = 10;
    // Has to match the state name above.
    wiggler->animationName = "Wiggle";
    auto* wiggle = sign.AddComponent<ShakeScale>();
    wiggle->duration = 0.4F;
    wiggle->strength = 8;
    wiggle->snapping = true;
}

void ScreenEffectTemplates::AddMapEffects(GameObject& map) {
    RegisterAnimationEvents();
    GameObject& effects = Child(map, "MapEffects");
    // The robot's clips each hand over to the next trick at their end; the axe blow shakes it.
    GameObject& robot = Child(effects, "Robot");
    // Every trick ends in `PlayNextAnimation`, which keeps the chain alive. "Robo_Ax" also asks
    // for the shake at 0.7 s, and its successor starts 4.5 to 9.5 s after it began: 1.5 s of clip
    // plus the 3 to 8 s wait.
    Animate(robot, "Robot",
            {{"Idle", nullptr},
             {"Robo_Ax", AnimationClip::Create("Robo_Ax", 1.5F, false,
                                               {AnimationEvent{0.7F, "StartShake", 0, 0, {}}, AnimationEvent{1.5F, "PlayNextAnimation", 0, 0, {}}})},
             {"Robo_Hand", EndingIn("Robo_Hand", 1.2F, "PlayNextAnimation")},
             {"Robo_Skiing", EndingIn("Robo_Skiing", 2.0F, "PlayNextAnimation")},
             {"Robo_Hat", EndingIn("Robo_Hat", 1.0F, "PlayNextAnimation")}});
    // `enableStartAnimation` stays false, so the first trick also comes after a random wait.
    auto* tricks = robot.AddComponent<PlayRandomAnimations>();
    tricks->minDelayTime = 3;
    tricks->maxDelayTime = 8;
    auto* blow = robot.AddComponent<ShakeRotation>();
    blow->duration = 0.3F;
    blow->strength = 6;
    // Receives the "StartShake" event and passes it on to the `ShakeRotation` above.
    robot.AddComponent<ShakeRequestKeys>();
    // The harbour boat rocks.
    GameObject& boat = Child(effects, "Boat");
    auto* rocking = boat.AddComponent<ShakePosition>();
    rocking->minDelayTime = 3;
    rocking->maxDelayTime = 7;
    rocking->duration = 1.5F;
    rocking->strength = 2;
    rocking->vibrato = 3;
    // The chimney smoke runs its sprite sheet there and back, twice a second of its life.
    GameObject& smoke = Child(effects, "Smoke");
    auto& smokeParticles = Particles(smoke, true, 2.0F);
    // Overrides the helper's setting, because no component here calls `Play` on the smoke.
    smokeParticles.Main().playOnAwake = true;
    smokeParticles.TextureSheetAnimation().enabled = true;
    // With the 2 s lifetime set above, the curve gets 2 × 4 = 8 segments, four round trips per
    // particle.
    smoke.AddComponent<ParticlrSystem_PingPongAnim>()->freq = 2;
}

void ScreenEffectTemplates::AddVipBannerEffects(GameObject& banner) {
    RegisterAnimationEvents();
    GameObject& effects = Child(banner, "BannerFx");
    auto* fx = effects.AddComponent<BannerVipFX>();
    // The state name has to match the one `BannerVipFX` plays. The glow follows 0.52 s into this
    // 0.8 s clip, so the two overlap.
    fx->lightSweepAnim = &Animate(effects, "PremiumBaner", {{"Idle", nullptr}, {"PremiumBaner_FX", AnimationClip::Create("PremiumBaner_FX", 0.8F)}});
    GameObject& glow = Child(effects, "GlobalGlow");
    fx->globalGlow = &Particles(glow, false, 0.6F);
}

void ScreenEffectTemplates::AddBuildModeEffects(GameObject& screen) {
    RegisterAnimationEvents();
    GameObject& effects = Child(screen, "BuildEffects");
    // The new building comes in over its shadow.
    GameObject& appearance = Child(effects, "Appearance");
    auto* appear = appearance.AddComponent<Dev::UniversalAppearance_FX_Controller>();
    GameObject& unit = Child(appearance, "Unit");
    // The first state has no clip, so the unit shows no motion until another state is played.
    Animate(unit, "AppearanceUnit", {{"Unit_in", nullptr}, {"Unit_in_UniversalAppearanceFX_Out", AnimationClip::Create("UnitOut", 0.5F)}});
    GameObject& shadow = Child(appearance, "Shadow");
    Animate(shadow, "AppearanceShadow",
            {{"Shadow_In", AnimationClip::Create("ShadowIn", 0.5F)}, {"Shadow_Out", AnimationClip::Create("ShadowOut", 0.5F)}});
    // Only the shadow starts inactive; the unit is left active.
    shadow.SetActive(false);
    appear->unit = &unit;
    appear->shadow = &shadow;
    // The screen's level bar, which the star's arrival plays.
    GameObject& bar = Child(effects, "level_bar");
    Animate(bar, "LevelBar", {{"Idle", nullptr}, {"Level_bar", AnimationClip::Create("LevelBar", 0.5F)}});
    // The flight begins when the star's component starts and takes 0.8 s; the star is gone
    // afterwards, so it flies once per built screen.
    Child(effects, "LevelBarStar").AddComponent<LevelBarStarAdd_BuildMode_FX>()->duration = 0.8F;
}

void ScreenEffectTemplates::AddAttackModeEffects(GameObject& screen) {
    RegisterAnimationEvents();
    GameObject& effects = Child(screen, "AttackEffects");
    // The shield's idle loop keys one hit every three seconds: one shake per hit.
    GameObject& shield = Child(effects, "Shield");
    // The request is held from 2.0 to 2.5 s of each loop. The 0.4 s shake fits inside that window,
    // and clearing the flag before the loop restarts lets the next hit shake again.
    Animate(shield, "Shield",
            {{"ShieldIdle", AnimationClip::Create("ShieldIdle", 3.0F, true,
                                                  {AnimationEvent{2.0F, "StartShake", 0, 0, {}}, AnimationEvent{2.5F, "EndShake", 0, 0, {}}})}});
    auto* shake = shield.AddComponent<AtackMode_ShakeShield>();
    shake->duration = 0.4F;
    shake->strength = 5;
    shake->vibrato = 12;
    // Needed on the shield itself: it turns the clip's events into the `startShake` flag that the
    // shake component polls.
    shield.AddComponent<ShakeRequestKeys>();
}

}  // namespace Varko::FX
