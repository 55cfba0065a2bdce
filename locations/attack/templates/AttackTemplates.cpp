/*
 * Builds the attack screen's object tree in code and registers the builder under the screen's
 * path. BuildScreen puts LocationAttack on the root, sets its tuning values, then fills its
 * pointers with the pieces made by the helpers above it. Most helpers follow one pattern: create a
 * child, declare animator parameters, add the layers that react to them, and only then hand the
 * controller to the animator. After that the pieces are driven through those parameters, so their
 * names tie this code to the scripts that set them. The target, the rockets and the impacts stay
 * inactive because they serve as templates.
 */
#include "locations/attack/templates/AttackTemplates.h"

#include <string>
#include <vector>

#include "assets/animation/AnimationCompleteHandler.h"
#include "assets/animation/AnimatorExtensions.h"
#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "locations/attack/AttackHud.h"
#include "locations/attack/AttackTarget.h"
#include "locations/attack/LocationAttack.h"
#include "locations/build/templates/BuildTemplates.h"
#include "locations/raid/templates/RaidTemplates.h"
#include "widgets/effects/RewardAndComboView.h"
#include "popups/templates/TemplateParts.h"
#include "widgets/users/UserWidget.h"
#include "widgets/users/UserWidgetTemplate.h"

namespace Varko::Locations {

namespace {

using Engine::GameObject;
using Type = Engine::AnimatorControllerParameterType;

using Core::TemplateParts;

/// A panel of the HUD, hidden (and taking no press) from "Hide" to "Show", its animator's
/// triggers; it starts hidden, until the screen shows it.
GameObject& Panel(GameObject& parent, const char* name) {
    GameObject& panel = TemplateParts::Child(parent, name);
    panel.AddComponent<Engine::CanvasGroup>();
    // The trigger names declared here and the ones given to the layer below must stay the same
    // strings, since the layer finds its parameters by name.
    auto controller = BuildTemplates::Parameters(name, {}, {"Show", "Hide"});
    Framework::Animation::AddShowHideLayer(*controller, "Panel", "Show", "Hide", "");
    panel.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return panel;
}

/// The rocket's sprite drawn or not: the waiting rockets hide while a shot flies.
class RocketLook : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(RocketLook)
    RocketLook() = default;
    explicit RocketLook(bool shown) : shown(shown) {}
    bool shown = true;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        // The sprite is looked up on the animator's own object at each entry, so the behaviour
        // keeps no pointer that would tie a copy to its template. An object without a sprite is
        // left alone.
        if (auto* sprite = animator.GetGameObject().GetComponent<Engine::SpriteRenderer>()) {
            Engine::Color color = sprite->GetColor();
            // Only the alpha changes, so the tint survives. Showing sets it to full 1, which means
            // a half-transparent sprite would not get its earlier alpha back.
            color.a = shown ? 1.0F : 0.0F;
            sprite->SetColor(color);
        }
    }
};

// The handler is captured as a member pointer and the AttackHud is searched upwards when the
// callback runs. A button in a copied screen therefore reaches the HUD of its own copy, not the
// template's. Without an AttackHud above it the press does nothing, so these buttons must stay
// below the HUD object.
void HudButton(GameObject& hud, const char* name, void (AttackHud::*handler)()) {
    BuildTemplates::Button(hud, name, [handler](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<AttackHud>()) (owner->*handler)();
    });
}

AttackHud& Hud(GameObject& root) {
    GameObject& object = TemplateParts::Child(root, "AttackHud");
    auto* hud = object.AddComponent<AttackHud>();
    GameObject& top = Panel(object, "TopPanel");
    hud->topPanel = &top;
    hud->userwidget = &Framework::Users::UserWidgetTemplate::Build(top, "User");
    hud->rewardMultiplierView = &RaidTemplates::FactorView(top);
    GameObject& bottom = Panel(object, "BottomPanel");
    hud->bottomPanel = &bottom;
    // The three placeholders are the keys by which the text is filled, so renaming one here breaks
    // whoever sets it.
    hud->textInfo = &TemplateParts::Format(bottom, "Info", "{text} {name} {coins}");
    // The header is kept as its Animator while the other two panels are kept as objects; Panel
    // adds an Animator to what it returns, so the lookup finds one.
    hud->header = Panel(object, "Header").GetComponent<Engine::Animator>();
    HudButton(object, "ButtonFriends", &AttackHud::OnFriendsClick);
    HudButton(object, "ButtonRevenge", &AttackHud::OnRevengeClick);
    HudButton(object, "ButtonComplete", &AttackHud::OnCompleteClick);
    return *hud;
}

AttackTarget& Target(GameObject& root) {
    // The press handler is deliberately empty: the button is handed to AttackTarget below, through
    // its `button` field.
    GameObject& object = BuildTemplates::Button(root, "Target", [](GameObject&) {});
    auto controller = BuildTemplates::Parameters("AttackTarget", {AttackTarget::SHOWED});
    // The delay is a float, so it is added separately from the flag passed to Parameters above.
    // Both must exist before the layers that use them are added.
    controller->AddParameter(AttackTarget::DELAY, Type::Float);
    // A target shows, and takes taps, only while "showed" holds: they hide while a shot flies.
    object.AddComponent<Engine::CanvasGroup>();
    Framework::Animation::AddShowLayer(*controller, AttackTarget::SHOWED, "");
    Framework::Animation::AddFlagLayers(*controller);  // the delay of its appearance
    object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* target = object.AddComponent<AttackTarget>();
    target->targetView = object.GetComponent<Engine::Animator>();
    target->button = object.GetComponent<Engine::Button>();
    // Deactivated last, once the animator and the button have been looked up and stored; the
    // object stays a hidden template.
    object.SetActive(false);
    return *target;
}

/// A rocket of the bottom row: its appearance states by place, the idle state, its place in the
/// row by "Index" and, while a shot flies, "hide".
GameObject& BottomRocket(GameObject& root) {
    GameObject& rocket = TemplateParts::Child(root, "Rocket", false);
    rocket.AddComponent<Engine::SpriteRenderer>()->SetSortingLayerName("FX2");
    rocket.AddComponent<Engine::CanvasGroup>();
    auto controller = BuildTemplates::Parameters("AttackRocket", {"hide"}, {}, {"Index"});
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("AttackMode_Rocket_0_idle");
    // Gives the three names AttackMode_Rocket_0_appearWithDelay to
    // AttackMode_Rocket_2_appearWithDelay, although the row has more places than that.
    for (int i = 0; i <= 2; ++i) layer.AddState("AttackMode_Rocket_" + std::to_string(i) + "_appearWithDelay");
    auto& look = controller->AddLayer("hide");
    // Both states first: adding a state may move the ones before it.
    look.AddState("Shown");
    look.AddState("Hidden");
    for (const bool shown : {true, false}) {
        // Index 0 is "Shown" and 1 is "Hidden", which holds only while the two states are added in
        // that order above.
        auto& state = look.states[shown ? 0 : 1];
        state.AddBehaviour<RocketLook>(shown);
        // The alpha set by RocketLook covers the sprite, and this one covers the canvas group, so
        // both have to switch together.
        state.AddBehaviour<Framework::Animation::ShowGroupOnEnter>("", shown);
        // "Shown" leaves for "Hidden" when "hide" is true, and "Hidden" returns when it is false,
        // so the look follows the flag in both directions.
        state.AddTransition(shown ? "Hidden" : "Shown").When(shown ? Engine::AnimatorConditionMode::If : Engine::AnimatorConditionMode::IfNot, "hide");
    }
    std::vector<std::string> places;
    for (int i = 0; i < AttackTemplates::ROCKET_PLACES; ++i) places.push_back("Place" + std::to_string(i));
    // One state per name, in the order of `places`; the loop below relies on state i being place
    // i.
    auto& row = Framework::Animation::AddValueLayer(*controller, "Index", places);
    // The ready rocket (0) in the middle, each waiting one a step further.
    for (int i = 0; i < AttackTemplates::ROCKET_PLACES; ++i) {
        // With a spacing of 60 and six places the offsets run 0, 60, 120 and so on up to 300.
        row.states[static_cast<std::size_t>(i)].AddBehaviour<Framework::Animation::PlaceOnEnter>(
            Framework::Animation::PlaceOnEnter::Axis::X, static_cast<float>(i) * AttackTemplates::ROCKET_SPACING);
    }
    // A place beyond the last is taken at the last.
    row.AddAnyStateTransition(places.back()).When(Engine::AnimatorConditionMode::Greater, "Index", static_cast<float>(AttackTemplates::ROCKET_PLACES - 1));
    rocket.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return rocket;
}

/// An impact effect: one state that reports its end and removes the effect.
GameObject& Impact(GameObject& root, const char* name, bool withScore) {
    GameObject& effect = TemplateParts::Child(root, name, false);
    auto controller = BuildTemplates::Parameters(name, {});
    auto& layer = controller->AddLayer("Base Layer");
    auto& state = layer.AddState("Play", Engine::AnimationClip::Create(name, AttackTemplates::IMPACT_SECONDS));
    // The effect removes itself after its 0.6 seconds, so whoever spawns a copy must not hold on
    // to it past the end.
    state.AddBehaviour<Framework::Animation::AnimationCompleteHandler>().destroyOnComplete = true;
    effect.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    effect.AddComponent<Framework::Animation::AnimatorExtensions>();
    if (withScore) TemplateParts::Format(effect, "Score", "{text}");
    return effect;
}

}  // namespace

// The HUD, the field container and the templates are all children of the root, so the pointers
// stored here stay valid as long as the screen does.
void AttackTemplates::BuildScreen(GameObject& root) {
    root.SetName("LocationAttack");
    auto* screen = root.AddComponent<LocationAttack>();
    screen->rocketBottomOffset = 120;
    screen->TimeoutZoomIn = 0.2F;
    screen->TimeoutZoomOut = 0.3F;
    screen->TimeoutShowhud = 0.4F;
    screen->TimeForScaleObj = 0.4F;
    screen->ShieldOffset = 40;
    screen->FieldContainer = &TemplateParts::Child(root, "FieldContainer");
    screen->attackHud = &Hud(root);
    screen->targetTemplate = &Target(root);
    // Unlike the bottom row's rocket this one has no animator, only a sprite renderer left without
    // a picture here.
    GameObject& fly = TemplateParts::Child(root, "RocketFly", false);
    fly.AddComponent<Engine::SpriteRenderer>();
    screen->rocketFlyTemplate = &fly;
    screen->bottomRocketTemplate = &BottomRocket(root);
    screen->rocketSuccessTemplate = &Impact(root, "ImpactSuccess", true);
    screen->rocketShieldTemplate = &Impact(root, "ImpactShield", false);
    screen->rocketProtectionTemplate = &Impact(root, "ImpactProtection", false);
}

void AttackTemplates::RegisterAll() { Engine::Templates::Register(SCREEN, &BuildScreen); }

}  // namespace Varko::Locations
