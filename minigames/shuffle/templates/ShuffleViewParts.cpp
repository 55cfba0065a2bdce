/*
 * Builds animator controllers and score widgets in code. States makes a controller and adds no
 * transitions between its states, while DigitController makes the single controller that the score
 * digits share. BuildScore puts the pieces together: through Child it creates one object per
 * digit, gives it two labels and an animator running the shared controller, and lists the digits
 * in the ScoreWidget.
 */
#include "minigames/shuffle/templates/ShuffleViewParts.h"

#include "assets/animation/FlagLayers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "minigames/shuffle/view/score/ScoreDigit.h"
#include "minigames/shuffle/view/score/ScoreWidget.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Shuffle::Templates {

using Engine::AnimationClip;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;
using Engine::GameObject;

// Nothing added here moves the base layer from one state to the next; a state is entered by
// playing it by name.
std::shared_ptr<Engine::AnimatorController> ShuffleViewParts::States(const std::string& name, std::initializer_list<const char*> states,
                                                                     std::initializer_list<const char*> bools,
                                                                     std::initializer_list<const char*> triggers) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    for (const char* parameter : bools) controller->AddParameter(parameter, AnimatorControllerParameterType::Bool);
    for (const char* parameter : triggers) controller->AddParameter(parameter, AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    for (const char* state : states) layer.AddState(state, AnimationClip::Create(state, 0.5F));
    // Runs last, when the parameters and states are already in place for it to work from.
    Framework::Animation::AddFlagLayers(*controller);
    return controller;
}

std::shared_ptr<Engine::AnimatorController> ShuffleViewParts::DigitController() {
    // Built on the first call and kept from then on; each call returns the same object, so a
    // change to it reaches every digit.
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("ScoreDigit");
        built->AddParameter("promote", AnimatorControllerParameterType::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle").AddTransition("Roll").When(AnimatorConditionMode::If, "promote");
        // The event sits at the very end of the clip, at 0.2 of 0.2 seconds, so it is due once the
        // roll has played in full.
        auto& roll = layer.AddState(
            "Roll", AnimationClip::Create("Roll", RollSeconds, false, {Engine::AnimationEvent{RollSeconds, "OnPromoteAnimationComplete", 0, 0, {}}}));
        // With no condition set, the exit time alone brings Roll back to Idle, ready for the next
        // "promote".
        roll.AddTransition("Idle").hasExitTime = true;
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

GameObject& ShuffleViewParts::Child(GameObject& parent, const std::string& name) { return Core::TemplateParts::Child(parent, name); }

View::Score::ScoreWidget& ShuffleViewParts::BuildScore(GameObject& parent, const std::string& name, int digits) {
    GameObject& root = Child(parent, name);
    auto* score = root.AddComponent<View::Score::ScoreWidget>();
    // A count of 3 gives Digit0, Digit1 and Digit2, in that order in score->digits; zero or less
    // leaves the score empty.
    for (int i = 0; i < digits; ++i) {
        GameObject& place = Child(root, "Digit" + std::to_string(i));
        auto* digit = place.AddComponent<View::Score::ScoreDigit>();
        digit->currentDigit = Engine::Ref<Engine::TextLabel>(Child(place, "Current").AddComponent<Engine::TextLabel>());
        digit->nextDigit = Engine::Ref<Engine::TextLabel>(Child(place, "Next").AddComponent<Engine::TextLabel>());
        auto* animator = place.AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(DigitController());
        digit->animator = Engine::Ref<Engine::Animator>(animator);
        score->digits.emplace_back(digit);
    }
    return *score;
}

}  // namespace Varko::Shuffle::Templates
