/*
 * Builds the pieces a wheel is put together from: animator controllers, the moving selector, rim
 * placement and the reward strip. Controllers are built on first use, kept in function-local
 * statics and handed to later callers too, so a change made through one pointer reaches the other
 * animators using it. They hold states, flags and timed events, and reach objects through canvas
 * groups and through child names such as `Lit` and `Glow`. The selector adds a motion component
 * that reads its animator's state names and moves the tip on the same circle that `PlaceOnRim`
 * uses.
 */
#include "minigames/varkowheel/templates/WheelTemplateParts.h"

#include <cmath>
#include <numbers>
#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "engine/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/varkowheel/view/RouletteSelectorView.h"
#include "minigames/varkowheel/view/RouletteTrace.h"
#include "minigames/varkowheel/view/VarkoWheelRewardItemView.h"
#include "minigames/varkowheel/view/VarkoWheelRewardView.h"
#include "widgets/counters/CounterView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::VarkoWheel::Templates {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;
using Engine::GameObject;

namespace {

// One full turn a second: a frame of 1/60 s moves the selector 6 degrees, or 12 with "Fast" set.
constexpr float kSpinDegreesPerSecond = 360;

GameObject& Child(GameObject& parent, const std::string& name) { return Core::TemplateParts::Child(parent, name); }

// Each pair is a time in seconds and the name of the method called then, with zero and empty
// arguments. The names are plain strings, so a misspelt one is not caught when compiling. An event
// at 0 marks the start of a state and one at `seconds` its end.
Engine::AnimationClipPtr Clip(const char* name, float seconds, std::initializer_list<std::pair<float, const char*>> events) {
    std::vector<AnimationEvent> list;
    for (const auto& [at, method] : events) list.push_back(AnimationEvent{at, method, 0, 0, {}});
    return AnimationClip::Create(name, seconds, false, std::move(list));
}

/// Carries the selector's collider round the rim as its animator's state says: turning, slowing
/// down to the stop sector, standing, or going back to the start. Template-only: the motion an
/// editor's animation clips would hold.
class SelectorMotion final : public Engine::Component {
public:
    ENGINE_CLONEABLE(SelectorMotion)
    SelectorMotion() = default;
    // The running angle and the slow-down are left at their initial values, so a clone starts at
    // the top of the rim. The copied references still point at the source's objects until
    // `OnCloned` maps them.
    SelectorMotion(const SelectorMotion& other)
        : Component(other), animator(other.animator), tip(other.tip), pointer(other.pointer), sectorCount(other.sectorCount) {}
    // Without this mapping a clone would read the template's animator and move the template's tip.
    // A new reference member has to be added both here and in the copy constructor.
    void OnCloned(const Engine::CloneMap& map) override {
        animator = map.Map(animator);
        tip = map.Map(tip);
        pointer = map.Map(pointer);
    }

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<GameObject> tip;
    /// Turned towards the tip, clockwise about the wheel's axis; the selector's trail follows it.
    Engine::Ref<GameObject> pointer;
    // Must be above zero, since it divides the circle, and equal to the count given to
    // `PlaceOnRim`, or the selector stops beside the sector instead of on it.
    std::size_t sectorCount = 8;

protected:
    void LateUpdate() override {
        auto* states = animator.Get();
        auto* moved = tip.Get();
        // The animator and the tip are required; the pointer is optional and tested on its own at
        // the end.
        if (states == nullptr || moved == nullptr) return;
        // Layer 0 is the "Base Layer", which `SelectorController` adds before the flag layers, and
        // the names tested below must match its states. "Stopped" has no branch here, so the angle
        // stays where it was.
        const Engine::AnimatorStateInfo state = states->GetCurrentAnimatorStateInfo(0);
        const float dt = Engine::Time::DeltaTime();
        // The spin-up already turns at full speed: its 0.3 s cover about 108 degrees, or 216 with
        // "Fast" set.
        if (state.IsName("SpinUp") || state.IsName("Rotating")) {
            angle += kSpinDegreesPerSecond * dt * (states->GetBool("Fast") ? 2.0F : 1.0F);
            slowing = false;
        } else if (state.IsName("Slowdown")) {
            // Start and target are fixed once, on the first frame of the slow-down, so a later
            // change of "Sector" does not bend a motion under way.
            if (!slowing) {
                slowing = true;
                from = angle;
                const float step = 360.0F / static_cast<float>(sectorCount);
                // The sector's angle is raised by whole turns until it lies at least one turn
                // ahead. With 8 sectors, `from` 500 and "Sector" 3 it starts at 135; 495 and 855
                // are still below 860, so the target is 1215, a way of 715 degrees. For a sector
                // within the count the way is at least 360 and less than 720 degrees.
                to = static_cast<float>(states->GetInteger("Sector")) * step;
                while (to < from + 360.0F) to += 360.0F;
            }
            // The curve below turns back past 1 (1.2 would give 0.96 of the way), so the time is
            // capped to hold the selector on its target.
            const float t = std::min(1.0F, state.normalizedTime);
            // Quadratic ease-out: half the time covers three quarters of the way, and the speed
            // falls to zero at the target.
            angle = from + (to - from) * (1 - (1 - t) * (1 - t));
        } else if (state.IsName("Resetting") || state.IsName("Initial")) {
            // The selector is put at the top at once; the rest of "Resetting" passes with it
            // already there.
            angle = 0;
            slowing = false;
        }
        // Angle 0 is the top of the wheel and grows clockwise: 90 degrees gives the position (200,
        // 0). Whole turns need no wrapping, as sine and cosine repeat.
        const float radians = angle * std::numbers::pi_v<float> / 180.0F;
        moved->GetTransform().localPosition = {WheelTemplateParts::Radius * std::sin(radians),
                                               WheelTemplateParts::Radius * std::cos(radians), 0};
        // A quaternion about z, hence the half angle; the minus sign makes the turn clockwise like
        // the tip's path.
        if (GameObject* turned = pointer.Get()) turned->GetTransform().localRotation = {0, 0, -std::sin(radians / 2), std::cos(radians / 2)};
    }

private:
    // Degrees clockwise from the top, summed over the turns and not wrapped at 360.
    float angle = 0;
    float from = 0;
    float to = 0;
    // Tells the first frame of a slow-down from the later ones; turning or going back to the start
    // clears it.
    bool slowing = false;
};

/// Bools on one idle state, for flags that layers of their own give a look.
std::shared_ptr<Engine::AnimatorController> Plain(std::initializer_list<const char*> names) {
    auto controller = std::make_shared<Engine::AnimatorController>("Bools");
    // Parameters keep the order of `names`, which callers rely on when they set a default through
    // `front()` or `back()`.
    for (const char* name : names) controller->AddParameter(name, AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base Layer").AddState("Idle");
    return controller;
}

}  // namespace

// The default of a flag belongs to the controller, not to the animator, so the two starting values
// need two controllers.
std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::PanelController(bool shownAtFirst) {
    const auto build = [](bool shown) {
        auto built = Plain({"Visibility"});
        built->parameters.back().defaultBool = shown;
        // The panel, the title or the timer is seen, and takes presses, only while it is shown.
        Framework::Animation::AddShowLayer(*built, "Visibility");
        return built;
    };
    static const auto shown = build(true);
    static const auto hidden = build(false);
    return shownAtFirst ? shown : hidden;
}

std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::RouletteController() {
    static const auto controller = [] {
        // "Visibility" has to stay first, because the default below is set through `front()`.
        auto built = Plain({"Visibility", "Particles"});
        // The wheel is seen from the start; the screen hides it when it flies the wins home.
        built->parameters.front().defaultBool = true;
        Framework::Animation::AddShowLayer(*built, "Visibility");
        Framework::Animation::AddFlagLayers(*built);  // "Particles": the sparks of a turning wheel
        return built;
    }();
    return controller;
}

// The base layer has only "Idle", so the mark follows the flag alone, without clips or events.
std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::ToggleController() {
    static const auto controller = [] {
        auto built = Plain({"On"});
        Framework::Animation::AddShowLayer(*built, "On", Lit);
        return built;
    }();
    return controller;
}

// Hides the object at build time, so it does not depend on an animator having run. It adds a group
// on each call, so it is meant for one call per object, and returns the object so that it can wrap
// `Child`.
Engine::GameObject& WheelTemplateParts::Grouped(Engine::GameObject& object) {
    Framework::Animation::ShowGroupOnEnter::Apply(*object.AddComponent<Engine::CanvasGroup>(), false);
    return object;
}

// A full round is "Initial", "SpinUp", "Rotating", "Slowdown", "Stopped", "Resetting" and
// "Initial" again. `SelectorMotion` compares these state names, so renaming one means changing
// both.
std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::SelectorController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("RouletteSelector");
        built->AddParameter("Rotation", AnimatorControllerParameterType::Trigger);
        built->AddParameter("Reset", AnimatorControllerParameterType::Trigger);
        built->AddParameter("Halt", AnimatorControllerParameterType::Trigger);
        built->AddParameter("Fast", AnimatorControllerParameterType::Bool);
        built->AddParameter("Sector", AnimatorControllerParameterType::Int);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Initial").AddTransition("SpinUp").When(AnimatorConditionMode::If, "Rotation");
        {
            auto& spinUp = layer.AddState("SpinUp", Clip("SelectorSpinUp", 0.3F, {{0.0F, "OnRotationStart"}}));
            // "Halt" is answered in "SpinUp" and "Rotating" only; a slow-down that has begun runs
            // to its end.
            spinUp.AddTransition("Stopped").When(AnimatorConditionMode::If, "Halt");
            spinUp.AddTransition("Rotating").hasExitTime = true;
        }
        {
            auto& rotating = layer.AddState("Rotating", AnimationClip::Create("SelectorSpin", 0.5F, true));
            rotating.AddTransition("Stopped").When(AnimatorConditionMode::If, "Halt");
            // Greater than -1 lets sector 0 be a target too. "Sector" must stay negative while the
            // stop is unknown; if it is set during "SpinUp", it takes effect once "Rotating" is
            // reached.
            rotating.AddTransition("Slowdown").When(AnimatorConditionMode::Greater, "Sector", -1);
        }
        {
            // The clip's length and its last event share `SlowdownSeconds`, and the motion follows
            // the clip's normalized time, so changing the constant keeps all three in step.
            auto& slowdown = layer.AddState(
                "Slowdown", Clip("SelectorSlowdown", SlowdownSeconds, {{0.0F, "OnRotationSlowdown"}, {SlowdownSeconds, "OnRotationEnd"}}));
            slowdown.AddTransition("Stopped").hasExitTime = true;
        }
        // There is no way from here straight to "SpinUp": another spin needs "Reset" first, then
        // "Rotation" once "Initial" is reached.
        layer.AddState("Stopped").AddTransition("Resetting").When(AnimatorConditionMode::If, "Reset");
        {
            auto& resetting = layer.AddState("Resetting", Clip("SelectorReset", 0.4F, {{0.4F, "OnResetAnimationEnd"}}));
            resetting.AddTransition("Initial").hasExitTime = true;
        }
        Framework::Animation::AddFlagLayers(*built);  // "Fast": the turning's speed, which the motion reads
        return built;
    }();
    return controller;
}

std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::SectorController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("RouletteSector");
        built->AddParameter("Highlight", AnimatorControllerParameterType::Bool);
        built->AddParameter("Enabled", AnimatorControllerParameterType::Bool);
        built->AddParameter("Win", AnimatorControllerParameterType::Trigger);
        built->AddParameter("Change", AnimatorControllerParameterType::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle");
        // Transitions name their target, so they can be added before its state. Both start from
        // any state, so a "Change" during the win clip can leave it before `OnWinEnd` at 0.6 s.
        layer.AddAnyStateTransition("Win").When(AnimatorConditionMode::If, "Win");
        layer.AddAnyStateTransition("Change").When(AnimatorConditionMode::If, "Change");
        layer.AddState("Win", Clip("SectorWin", 0.6F, {{0.6F, "OnWinEnd"}})).AddTransition("Idle").hasExitTime = true;
        // `OnChange` comes at 0.2 s of 0.4 s, so the content is swapped in the middle of the clip,
        // not at its end.
        layer.AddState("Change", Clip("SectorChange", 0.4F, {{0.2F, "OnChange"}})).AddTransition("Idle").hasExitTime = true;
        // The sector lights while the selector passes it, and wears its colours while it can be won.
        Framework::Animation::AddShowLayer(*built, "Highlight", Lit);
        Framework::Animation::AddShowLayer(*built, "Enabled", Colours);
        return built;
    }();
    return controller;
}

std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::PointController() {
    static const auto controller = [] {
        auto built = Plain({"Highlight"});
        Framework::Animation::AddShowLayer(*built, "Highlight", Lit);
        return built;
    }();
    return controller;
}

// Clearing "Visibility" is answered in "Shown" only. A place told to hide while it appears or
// bubbles first finishes that clip, so `OnShowStop` or `OnBubbleStop` still comes.
std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::RewardItemController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("WheelRewardItem");
        built->AddParameter("Visibility", AnimatorControllerParameterType::Bool);
        built->AddParameter("Glow", AnimatorControllerParameterType::Bool);
        built->AddParameter("Bubble", AnimatorControllerParameterType::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        {
            // The place is seen from its appearance until it is hidden again.
            auto& hidden = layer.AddState("Hidden");
            hidden.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(std::string{}, false);
            hidden.AddTransition("Showing").When(AnimatorConditionMode::If, "Visibility");
        }
        {
            auto& showing = layer.AddState("Showing", Clip("RewardShow", 0.3F, {{0.3F, "OnShowStop"}}));
            showing.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(std::string{}, true);
            showing.AddTransition("Shown").hasExitTime = true;
        }
        {
            auto& shown = layer.AddState("Shown");
            shown.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "Visibility");
            shown.AddTransition("Bubbling").When(AnimatorConditionMode::If, "Bubble");
        }
        layer.AddState("Bubbling", Clip("RewardBubble", 0.4F, {{0.2F, "OnItemChange"}, {0.4F, "OnBubbleStop"}}))
            .AddTransition("Shown")
            .hasExitTime = true;
        Framework::Animation::AddShowLayer(*built, "Glow", Glow);
        return built;
    }();
    return controller;
}

// "Flown" holds the strip until "Flight" is cleared; going straight back to "Idle" would start the
// flight again while the flag is still set. Clearing the flag in mid-flight does not cut the clip
// short.
std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::RewardStripController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("WheelRewardStrip");
        built->AddParameter("Flight", AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle").AddTransition("Flying").When(AnimatorConditionMode::If, "Flight");
        layer.AddState("Flying", Clip("StripFlight", 0.5F, {{0.5F, "OnFlightStop"}})).AddTransition("Flown").hasExitTime = true;
        layer.AddState("Flown").AddTransition("Idle").When(AnimatorConditionMode::IfNot, "Flight");
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

// "Closed" has no transition out, so this controller runs through one show and one hide; setting
// "Visibility" again afterwards does nothing.
std::shared_ptr<Engine::AnimatorController> WheelTemplateParts::ScreenController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("WheelScreen");
        built->AddParameter("Visibility", AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        // The screen (its canvas group, where it has one) is seen from its show until it is closed.
        using Framework::Animation::ShowGroupOnEnter;
        {
            auto& hidden = layer.AddState("Hidden");
            hidden.AddBehaviour<ShowGroupOnEnter>(std::string{}, false);
            hidden.AddTransition("Showing").When(AnimatorConditionMode::If, "Visibility");
        }
        {
            auto& showing = layer.AddState("Showing", Clip("ScreenShow", 0.3F, {{0.3F, "OnShow"}}));
            showing.AddBehaviour<ShowGroupOnEnter>(std::string{}, true);
            // A screen closed while it is still appearing goes straight to "Hiding", so `OnHide`
            // can come without an `OnShow` before it.
            showing.AddTransition("Hiding").When(AnimatorConditionMode::IfNot, "Visibility");
            showing.AddTransition("Shown").hasExitTime = true;
        }
        layer.AddState("Shown").AddTransition("Hiding").When(AnimatorConditionMode::IfNot, "Visibility");
        layer.AddState("Hiding", Clip("ScreenHide", 0.3F, {{0.3F, "OnHide"}})).AddTransition("Closed").hasExitTime = true;
        // The group is hidden only here, not on entering "Hiding", so the screen stays seen for
        // the 0.3 s of the hide clip.
        layer.AddState("Closed").AddBehaviour<ShowGroupOnEnter>(std::string{}, false);
        return built;
    }();
    return controller;
}

View::RouletteSelectorView& WheelTemplateParts::BuildSelector(GameObject& wheel, std::size_t sectorCount) {
    GameObject& object = Child(wheel, "Selector");
    auto* selector = object.AddComponent<View::RouletteSelectorView>();
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(SelectorController());
    selector->animator = animator;
    GameObject& tip = Child(object, "Tip");
    // The same spot the motion gives for angle 0, so the tip does not jump on the first frame.
    tip.GetTransform().localPosition = {0, Radius, 0};
    tip.AddComponent<Engine::BoxCollider2D>()->size = {40, 40, 0};
    GameObject& pointer = Child(object, "Pointer");
    // The trail behind the pointer, lagging a share of the way each frame.
    GameObject& trail = Child(object, "Trail");
    trail.AddComponent<View::RouletteTrace>()->target = &pointer;
    // The references set here are to the template's own objects; `OnCloned` moves them to the
    // copies in each clone.
    auto* motion = object.AddComponent<SelectorMotion>();
    motion->animator = animator;
    motion->tip = &tip;
    motion->pointer = &pointer;
    motion->sectorCount = sectorCount;
    return *selector;
}

// Uses the motion's circle, so a selector stopping at "Sector" n rests on the object placed at
// index n with no `turnShare`. Index 2 of 8 lies at 90 degrees, (200, 0); index 0 with a share of
// 0.5 lies at 22.5 degrees, about (76.5, 184.8), half-way to the next sector. `count` must not be
// zero.
void WheelTemplateParts::PlaceOnRim(GameObject& object, std::size_t index, std::size_t count, float turnShare) {
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    const float radians = step * (static_cast<float>(index) + turnShare);
    object.GetTransform().localPosition = {Radius * std::sin(radians), Radius * std::cos(radians), 0};
}

void WheelTemplateParts::AddTrigger(GameObject& object) {
    auto* trigger = object.AddComponent<Engine::BoxCollider2D>();
    trigger->size = {60, 60, 0};
    trigger->isTrigger = true;
}

void WheelTemplateParts::FillRewardStrip(GameObject& strip, View::VarkoWheelRewardView& view, std::size_t places) {
    auto* animator = strip.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(RewardStripController());
    view.animator = animator;
    for (std::size_t i = 0; i < places; ++i) {
        // Place and glow start hidden, which matches the "Hidden" state and a clear "Glow" flag.
        // Names count from 1, indices from 0.
        GameObject& place = Grouped(Child(strip, "Reward" + std::to_string(i + 1)));
        Grouped(Child(place, Glow));
        // Places stand 60 apart from -150, so six of them end at +150 and are centred; another
        // count keeps the left edge and is off centre.
        place.GetTransform().localPosition = {-150.0F + 60.0F * static_cast<float>(i), 0, 0};
        auto* item = place.AddComponent<View::VarkoWheelRewardItemView>();
        auto* itemAnimator = place.AddComponent<Engine::Animator>();
        itemAnimator->SetRuntimeAnimatorController(RewardItemController());
        item->animator = itemAnimator;
        item->itemOrBonusView = Child(place, "Item").AddComponent<Framework::Inventory::ItemOrBonusView>();
        item->counterView = Child(place, "Counter").AddComponent<Util::UI::CounterView>();
        // The views are appended from left to right, so an index in `itemViews` is the place's
        // position in the strip.
        view.itemViews.emplace_back(item);
    }
}

}  // namespace Varko::VarkoWheel::Templates
