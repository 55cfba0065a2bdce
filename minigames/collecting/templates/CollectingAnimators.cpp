#include "minigames/collecting/templates/CollectingAnimators.h"

#include <string>
#include <vector>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateEventSender.h"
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

constexpr float kClip = CollectingAnimators::ClipSeconds;

Controller Bools(const char* name, std::initializer_list<const char*> bools) {
    auto controller = AnimatorController::Create(name);
    for (const char* parameter : bools) controller->AddParameter(parameter, Type::Bool);
    controller->AddLayer("Base Layer").AddState("Idle");
    Framework::Animation::AddFlagLayers(*controller);
    return controller;
}

/// A state whose enter, update and exit reach the views on the animator's object.
AnimatorState& Reported(AnimatorControllerLayer& layer, const std::string& name, float seconds, std::vector<AnimationEvent> events = {}) {
    AnimatorState& state = layer.AddState(name, AnimationClip::Create(name, seconds, false, std::move(events)));
    state.AddBehaviour<Framework::Animation::StateEventSender>();
    return state;
}

void ExitTo(AnimatorState& state, const std::string& destination) { state.AddTransition(destination).hasExitTime = true; }

/// "Idle" ⇄ a reported "Bubble" on the trigger "Bubble".
void BubbleBack(AnimatorControllerLayer& layer) {
    layer.AddState("Idle").AddTransition("Bubble").When(AnimatorConditionMode::If, "Bubble");
    ExitTo(Reported(layer, "Bubble", kClip), "Idle");
}

}  // namespace

Controller CollectingAnimators::Box() {
    static const Controller controller =
        Bools("CollectBox", {"Forcing", "Visibility", "Closed", "Resource", "Piggy", "Coins", "QuestionMark", "Bonus"});
    return controller;
}

Controller CollectingAnimators::BoxesGroup() {
    static const Controller controller = Bools("CollectBoxes", {"Rotating", "Visibility"});
    return controller;
}

Controller CollectingAnimators::Visibility() {
    static const Controller controller = Bools("CollectVisibility", {"Visibility"});
    return controller;
}

Controller CollectingAnimators::PiggyBank() {
    static const Controller controller = Bools("CollectPiggyBank", {"Broken", "Forcing", "AlphaMode"});
    return controller;
}

Controller CollectingAnimators::CoinsPanel() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectCoinsPanel");
        built->AddParameter("Visibility", Type::Bool).AddParameter("Title", Type::Bool).AddParameter("Bubble", Type::Trigger);
        BubbleBack(built->AddLayer("Base Layer"));
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::RewardFactor() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectRewardFactor");
        built->AddParameter("Visibility", Type::Bool).AddParameter("Bubble", Type::Trigger);
        BubbleBack(built->AddLayer("Base Layer"));
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::RewardInCoins() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectRewardInCoins");
        built->AddParameter("Visibility", Type::Bool).AddParameter("Title", Type::Bool).AddParameter("Bubble", Type::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Hidden").AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        ExitTo(Reported(layer, "Appear", kClip), "Shown");
        auto& shown = layer.AddState("Shown");
        shown.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "Visibility");
        shown.AddTransition("Bubble").When(AnimatorConditionMode::If, "Bubble");
        ExitTo(Reported(layer, "Bubble", kClip), "Shown");
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::NoReward() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectNoReward");
        built->AddParameter("Visibility", Type::Bool).AddParameter("Buttons", Type::Bool);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Hidden").AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        ExitTo(Reported(layer, "Appear", kClip), "Shown");
        layer.AddState("Shown").AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "Visibility");
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

Controller CollectingAnimators::RewardInResources() {
    static const Controller controller = [] {
        auto built = AnimatorController::Create("CollectRewardInResources");
        built->AddParameter("Visibility", Type::Bool).AddParameter("SlotCount", Type::Int).AddParameter("Bubble", Type::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Hidden");
        // States first: a reference into the state list does not survive the next state.
        for (int count = 1; count <= 3; ++count) {
            const std::string n = std::to_string(count);
            std::vector<AnimationEvent> events;
            for (int slot = 1; slot <= count; ++slot) {
                // Each slot multiplies in turn, and the badge answers each layout's slot.
                const float at = kClip * static_cast<float>(slot) / static_cast<float>(count + 1);
                events.push_back(AnimationEvent{at, "OnMultiplySlot" + std::to_string(slot), 0, 0, {}});
                events.push_back(AnimationEvent{at, "OnFactorResx" + n + "_" + std::to_string(slot), 0, 0, {}});
            }
            Reported(layer, "AppearResource" + n, kClip);
            Reported(layer, "Bubble" + n, kClip, std::move(events));
            layer.AddState("Shown" + n);
            Reported(layer, "DisappearResource" + n, kClip);
        }
        const auto state = [&layer](const std::string& name) -> AnimatorState& {
            return layer.states[static_cast<std::size_t>(layer.FindState(name))];
        };
        for (int count = 1; count <= 3; ++count) {
            const std::string n = std::to_string(count);
            auto& enter = state("Hidden").AddTransition("AppearResource" + n).When(AnimatorConditionMode::If, "Visibility");
            if (count < 3) {
                enter.When(AnimatorConditionMode::Equals, "SlotCount", static_cast<float>(count));
            } else {
                enter.When(AnimatorConditionMode::Greater, "SlotCount", 2);
            }
            state("AppearResource" + n).AddTransition("Bubble" + n).When(AnimatorConditionMode::If, "Bubble");
            state("AppearResource" + n).AddTransition("DisappearResource" + n).When(AnimatorConditionMode::IfNot, "Visibility");
            ExitTo(state("Bubble" + n), "Shown" + n);
            state("Shown" + n).AddTransition("DisappearResource" + n).When(AnimatorConditionMode::IfNot, "Visibility");
            ExitTo(state("DisappearResource" + n), "Finish");
        }
        ExitTo(Reported(layer, "Finish", kClip), "Hidden");
        Framework::Animation::AddFlagLayers(*built);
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
        built->parameters.back().defaultInt = -1;
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Rest").AddTransition("Flight").When(AnimatorConditionMode::Greater, "FlightIndex", -1);
        ExitTo(layer.AddState("Flight", AnimationClip::Create("PiggyFlight", kClip * 2, false,
                                                             {AnimationEvent{kClip * 1.5F, "OnBeforeStop", 0, 0, {}}})),
               "Disappear");
        ExitTo(Reported(layer, "Disappear", kClip), "Rest");
        Framework::Animation::AddFlagLayers(*built);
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
        ExitTo(layer.AddState("Progress", AnimationClip::Create("OfferProgress", kClip)), "Idle");
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

}  // namespace Varko::Collecting::Templates
