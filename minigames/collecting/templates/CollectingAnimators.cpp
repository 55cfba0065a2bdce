/*
 * Builds animator controllers in code, as states, transitions and timed events. Each public method
 * fills its controller once, in a function-local static, and hands out the same shared instance on
 * every call, so a change made through one result reaches all its users. Controllers made only of
 * flags start from `Bools` and get their looks from the `Framework::Animation` layer helpers. The
 * others write a base layer by hand, with `Showing` for visibility, `Reported` for states that
 * views listen to and `ExitTo` for steps that end by time. States are linked by name, so a renamed
 * state must be renamed in its transitions too.
 */
#include "minigames/collecting/templates/CollectingAnimators.h"

#include <string>
#include <vector>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateEventSender.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace Varko::Collecting::Templates {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using Engine::AnimatorControllerLayer;
using Engine::AnimatorState;
using Type = Engine::AnimatorControllerParameterType;
using Controller = std::shared_ptr<AnimatorController>;

namespace {

// Event times below are multiples of this value, so changing it keeps them in proportion to their
// clips.
constexpr float kClip = CollectingAnimators::ClipSeconds;

/// A controller of the given bools with an idle base layer, for the flags that layers give a look.
Controller Bools(const char* name, std::initializer_list<const char*> bools) {
    auto controller = AnimatorController::Create(name);
    for (const char* parameter : bools) controller->AddParameter(parameter, Type::Bool);
    // "Idle" has no clip and no transitions; what is seen comes from the layers added afterwards.
    controller->AddLayer("Base Layer").AddState("Idle");
    return controller;
}

/// The state shows (or hides) the animator's own object: the view is seen, and takes presses,
/// only from its appearance on.
AnimatorState& Showing(AnimatorState& state, bool shown) {
    state.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(std::string{}, shown);
    return state;
}

/// A state whose enter, update and exit reach the views on the animator's object.
AnimatorState& Reported(AnimatorControllerLayer& layer, const std::string& name, float seconds, std::vector<AnimationEvent> events = {}) {
    AnimatorState& state = layer.AddState(name, AnimationClip::Create(name, seconds, false, std::move(events)));
    state.AddBehaviour<Framework::Animation::StateEventSender>();
    return state;
}

// Sets no condition: the state is left by time alone, and parameters changed meanwhile are not
// read by this transition.
void ExitTo(AnimatorState& state, const std::string& destination) { state.AddTransition(destination).hasExitTime = true; }

/// "Idle" ⇄ a reported "Bubble" on the trigger "Bubble".
void BubbleBack(AnimatorControllerLayer& layer) {
    // The target may be named before it exists; "Bubble" is added on the next line. "Bubble"
    // itself has no transition on the trigger, so firing it again does not restart a running
    // bubble.
    layer.AddState("Idle").AddTransition("Bubble").When(AnimatorConditionMode::If, "Bubble");
    ExitTo(Reported(layer, "Bubble", kClip), "Idle");
}

}  // namespace

Controller CollectingAnimators::Box() {
    static const Controller controller = [] {
        auto built = Bools("CollectBox", {"Forcing", "Visibility", "Closed", "Resource", "Piggy", "Coins", "QuestionMark", "Bonus"});
        using Framework::Animation::AddShowLayer;
        // The box itself (hidden while the row is shuffled), its lid, what it holds, the question
        // mark of a pick and the glow of an opened prize.
        AddShowLayer(*built, "Visibility");
        // Each part has a layer and a flag of its own, so nothing here makes the contents
        // exclusive: "Piggy" and "Coins" both set would show both. Whoever sets the flags must
        // clear the old one.
        AddShowLayer(*built, "Closed", BoxParts::Lid);
        AddShowLayer(*built, "Resource", BoxParts::Resource);
        AddShowLayer(*built, "Piggy", BoxParts::Piggy);
        AddShowLayer(*built, "Coins", BoxParts::Coins);
        AddShowLayer(*built, "QuestionMark", BoxParts::QuestionMark);
        AddShowLayer(*built, "Bonus", BoxParts::Glow);
        Framework::Animation::AddFlagLayers(*built);  // "Forcing" only skips the transitions
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::BoxesGroup() {
    static const Controller controller = [] {
        auto built = Bools("CollectBoxes", {"Rotating", "Visibility"});
        Framework::Animation::AddShowLayer(*built, "Visibility");
        Framework::Animation::AddFlagLayers(*built);  // "Rotating": the shuffle's motion
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::Visibility() {
    static const Controller controller = [] {
        auto built = Bools("CollectVisibility", {"Visibility"});
        Framework::Animation::AddShowLayer(*built, "Visibility");
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::PiggyBank() {
    static const Controller controller = [] {
        auto built = Bools("CollectPiggyBank", {"Broken", "Forcing", "AlphaMode"});
        // The bank (with what flies out of it) is drawn once it has faded in: while the slot
        // machine's collect effect flies to its place, the effect stands for it.
        Framework::Animation::AddShowLayer(*built, "AlphaMode");
        // One flag drives both looks, so they cannot disagree; swapping the two paths would swap
        // the looks.
        Framework::Animation::AddSwitchLayer(*built, "Broken", PiggyParts::Broken, PiggyParts::Whole);
        Framework::Animation::AddFlagLayers(*built);  // "Forcing" skips the transitions
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::CoinsPanel() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectCoinsPanel");
        built->AddParameter("Visibility", Type::Bool).AddParameter("Title", Type::Bool).AddParameter("Bubble", Type::Trigger);
        // The bubble in the base layer does not look at "Visibility", which has a layer of its
        // own, as does "Title".
        BubbleBack(built->AddLayer("Base Layer"));
        Framework::Animation::AddShowLayer(*built, "Visibility");
        Framework::Animation::AddShowLayer(*built, "Title", PanelParts::Title);
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::RewardFactor() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectRewardFactor");
        built->AddParameter("Visibility", Type::Bool).AddParameter("Bubble", Type::Trigger);
        BubbleBack(built->AddLayer("Base Layer"));
        Framework::Animation::AddShowLayer(*built, "Visibility");
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::RewardInCoins() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectRewardInCoins");
        built->AddParameter("Visibility", Type::Bool).AddParameter("Title", Type::Bool).AddParameter("Bubble", Type::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        // "Visibility" is handled in the base layer here, not by a show layer, so that the
        // appearance is a state of its own that is reported to the views.
        Showing(layer.AddState("Hidden"), false).AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        ExitTo(Showing(Reported(layer, "Appear", kClip), true), "Shown");
        auto& shown = layer.AddState("Shown");
        // Only "Shown" reads the cleared flag: hiding during "Appear" or "Bubble" takes effect
        // once that clip has ended and "Shown" is reached.
        shown.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "Visibility");
        shown.AddTransition("Bubble").When(AnimatorConditionMode::If, "Bubble");
        ExitTo(Reported(layer, "Bubble", kClip), "Shown");
        Framework::Animation::AddShowLayer(*built, "Title", PanelParts::Title);
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::NoReward() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectNoReward");
        built->AddParameter("Visibility", Type::Bool).AddParameter("Buttons", Type::Bool);
        auto& layer = built->AddLayer("Base Layer");
        Showing(layer.AddState("Hidden"), false).AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        // Only "Appear" switches the object on; "Shown" needs no behaviour because the object
        // stays on until "Hidden" is entered.
        ExitTo(Showing(Reported(layer, "Appear", kClip), true), "Shown");
        layer.AddState("Shown").AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "Visibility");
        // Both restart buttons hang on one flag and come and go together, whatever state the base
        // layer is in.
        Framework::Animation::AddShowLayer(*built, "Buttons", std::vector<std::string>{NoRewardParts::Restart, NoRewardParts::RestartAlt});
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::RewardInResources() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectRewardInResources");
        built->AddParameter("Visibility", Type::Bool).AddParameter("SlotCount", Type::Int).AddParameter("Bubble", Type::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        Showing(layer.AddState("Hidden"), false);
        // States first: a reference into the state list does not survive the next state.
        for (int count = 1; count <= 3; ++count) {
            const std::string n = std::to_string(count);
            std::vector<AnimationEvent> events;
            for (int slot = 1; slot <= count; ++slot) {
                // Each slot multiplies in turn, and the badge answers each layout's slot.
                const float at = kClip * static_cast<float>(slot) / static_cast<float>(count + 1);
                // Dividing by `count + 1` spaces the events evenly and keeps the last one inside
                // the clip: with three slots they fire at 0.075, 0.15 and 0.225 of 0.3 seconds.
                // The second of them sends "OnMultiplySlot2" and "OnFactorResx3_2".
                events.push_back(AnimationEvent{at, "OnMultiplySlot" + std::to_string(slot), 0, 0, {}});
                events.push_back(AnimationEvent{at, "OnFactorResx" + n + "_" + std::to_string(slot), 0, 0, {}});
            }
            Showing(Reported(layer, "AppearResource" + n, kClip), true);
            Reported(layer, "Bubble" + n, kClip, std::move(events));
            layer.AddState("Shown" + n);
            // Not wrapped in `Showing`, so the object stays visible through this state and
            // "Finish", until "Hidden" switches it off.
            Reported(layer, "DisappearResource" + n, kClip);
        }
        // Looks the state up afresh on each use. The index is not checked, so every name asked for
        // must have been added above.
        const auto state = [&layer](const std::string& name) -> AnimatorState& {
            return layer.states[static_cast<std::size_t>(layer.FindState(name))];
        };
        for (int count = 1; count <= 3; ++count) {
            const std::string n = std::to_string(count);
            auto& enter = state("Hidden").AddTransition("AppearResource" + n).When(AnimatorConditionMode::If, "Visibility");
            // Exactly one way in can match: 1 and 2 by equality, 3 and above by "greater than 2",
            // so 5 slots use the layout of 3. With a count of 0 the animator stays in "Hidden"
            // even when "Visibility" is set.
            if (count < 3) {
                enter.When(AnimatorConditionMode::Equals, "SlotCount", static_cast<float>(count));
            } else {
                enter.When(AnimatorConditionMode::Greater, "SlotCount", 2);
            }
            // "AppearResource<n>" has no timed exit; it waits for the bubble or for hiding, and
            // "Shown<n>" is reached only through the bubble. The layout is fixed by the state
            // entered, so a "SlotCount" changed while visible counts only after the next pass
            // through "Hidden".
            state("AppearResource" + n).AddTransition("Bubble" + n).When(AnimatorConditionMode::If, "Bubble");
            state("AppearResource" + n).AddTransition("DisappearResource" + n).When(AnimatorConditionMode::IfNot, "Visibility");
            ExitTo(state("Bubble" + n), "Shown" + n);
            state("Shown" + n).AddTransition("DisappearResource" + n).When(AnimatorConditionMode::IfNot, "Visibility");
            ExitTo(state("DisappearResource" + n), "Finish");
        }
        // Every layout leaves through this one state. "Visibility" set again during the way out is
        // not read before "Hidden", so the disappearance plays to its end first.
        ExitTo(Reported(layer, "Finish", kClip), "Hidden");
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::FlyingResource() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectFlyingResource");
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle");
        for (const char* clip : {"FlyLeft", "FlyMiddle", "FlyRight"}) {
            // No transition leads into the flights, so parameters cannot start one; the state has
            // to be played by name. The event sits at the very end of the 0.6 second clip, and all
            // three flights send the same one.
            auto& state = layer.AddState(clip, AnimationClip::Create(clip, kClip * 2, false, {AnimationEvent{kClip * 2, "OnAnimationStop", 0, 0, {}}}));
            ExitTo(state, "Idle");
        }
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::PiggyFlight() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectPiggyFlight");
        built->AddParameter("FlightIndex", Type::Int);
        // Without this the parameter would start at 0, which is already above -1, and the flight
        // would begin unasked. `back()` is the parameter just added, so this must directly follow
        // `AddParameter`.
        built->parameters.back().defaultInt = -1;
        auto& layer = built->AddLayer("Base Layer");
        // The little piggy is seen only on its way back: it is gone once it has reached the bank.
        Showing(layer.AddState("Rest"), false).AddTransition("Flight").When(AnimatorConditionMode::Greater, "FlightIndex", -1);
        // `OnBeforeStop` comes at 0.45 of the clip's 0.6 seconds, while the piggy is still shown.
        ExitTo(Showing(layer.AddState("Flight", AnimationClip::Create("PiggyFlight", kClip * 2, false,
                                                                     {AnimationEvent{kClip * 1.5F, "OnBeforeStop", 0, 0, {}}})),
                       true),
               "Disappear");
        // The object is hidden on entering "Disappear", not at its end. "Rest" then tests
        // "FlightIndex" again, so it must be back at -1 by that time or another flight starts.
        ExitTo(Showing(Reported(layer, "Disappear", kClip), false), "Rest");
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::OfferProgress() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectOfferProgress");
        built->AddParameter("bonusIndex", Type::Int)
            .AddParameter("VipState", Type::Bool)
            .AddParameter("ButtonsState", Type::Bool)
            .AddParameter("StartProgress", Type::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle").AddTransition("Progress").When(AnimatorConditionMode::If, "StartProgress");
        // This clip plays on the trigger alone and does not touch the marks, which follow
        // "bonusIndex" on their own layer.
        ExitTo(layer.AddState("Progress", AnimationClip::Create("OfferProgress", kClip)), "Idle");
        // The ladder's steps reached so far are marked; the complete button comes once the ladder
        // is climbed; the VIP's mark shows while the premium bonus is taken.
        std::vector<std::string> reachedStates;
        // The bound is inclusive: three steps need four states, "Reached0" standing for none
        // reached.
        for (int index = 0; index <= OfferParts::Steps; ++index) reachedStates.push_back("Reached" + std::to_string(index));
        auto& reached = Framework::Animation::AddValueLayer(*built, "bonusIndex", reachedStates);
        for (int index = 0; index <= OfferParts::Steps; ++index) {
            auto& state = reached.states[static_cast<std::size_t>(index)];
            for (int step = 1; step <= OfferParts::Steps; ++step) {
                // Every state sets all the marks, off as well as on, so the index may jump or
                // fall: state 2 shows marks 1 and 2 and hides 3, whatever was shown before.
                state.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(OfferParts::ReachedMark(step), step <= index);
            }
        }
        // Nothing here compares "bonusIndex" with the number of steps; the button appears only
        // when "ButtonsState" is set from outside.
        Framework::Animation::AddShowLayer(*built, "ButtonsState", OfferParts::Complete);
        Framework::Animation::AddShowLayer(*built, "VipState", OfferParts::Vip);
        return built;
    }();
    return controller;
}

}  // namespace Varko::Collecting::Templates
