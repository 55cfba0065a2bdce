/*
 * Opens the survey's offer and window, and builds the templates they are made from.
 * RegisterTemplates ties the bundle paths to the builder functions; the show methods then ask the
 * factory for a template by path and instantiate it. A YES in the offer leads on to the survey
 * window. The builders set up the object names, animator parameters and component references that
 * Question, QuestionVariant and Questionnaire rely on at run time.
 */
#include "progression/questionnaire/view/QuestionnairePopUps.h"

#include <memory>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/questionnaire/view/Question.h"
#include "progression/questionnaire/view/QuestionVariant.h"
#include "progression/questionnaire/view/Questionnaire.h"
#include "progression/questionnaire/view/QuestionnaireBadge.h"

namespace Varko::Questionnaire {

using Core::PopUpFactory;
using Core::TemplateParts;
using Engine::GameObject;

namespace {

/// An animator on `object` whose bool `parameter` shows `part` (the object itself when empty): a
/// question is seen, and answered, only while it is the one shown; the chosen progress dot lights.
void Animated(GameObject& object, const char* name, const char* parameter, const char* part = "") {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter(parameter, Engine::AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base Layer").AddState("Idle");
    // The parameter name must match the one set at run time: Question::Show sets "Showed", and
    // SetProgressDotActive sets "Selected".
    Framework::Animation::AddShowLayer(*controller, parameter, part);
    auto* animator = object.GetComponent<Engine::Animator>();
    if (animator == nullptr) animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // A named part must already be a child of the object, as the result of Find is used without a
    // check.
    GameObject& shown = *part == '\0' ? object : *object.Find(part);
    auto* group = shown.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = shown.AddComponent<Engine::CanvasGroup>();
    // The group starts hidden, in line with a bool parameter that starts false.
    Framework::Animation::ShowGroupOnEnter::Apply(*group, false);
}

void Variant(GameObject& question, const char* name) {
    GameObject& variant = TemplateParts::Child(question, name);
    variant.AddComponent<QuestionVariant>();
    // The toggle sits on a child, where QuestionVariant::Awake looks for it, and starts off
    // without raising a change.
    TemplateParts::Child(variant, "Toggle").AddComponent<Engine::Toggle>()->SetIsOnWithoutNotify(false);
}

/// A question; one that is part of a group has no animator of its own, as its group shows it.
GameObject& SimpleQuestion(GameObject& parent, const char* name, bool singleChoice, bool partOfGroup = false) {
    GameObject& question = TemplateParts::Child(parent, name);
    if (!partOfGroup) Animated(question, "Question", "Showed");
    // The toggle group's presence is what makes Question treat its variants as single choice:
    // Start links the toggles, and GetInfo returns the chosen one rather than a Yes or No for
    // each.
    if (singleChoice) question.AddComponent<Engine::ToggleGroup>();
    question.AddComponent<Question>();
    return question;
}

}  // namespace

void QuestionnairePopUps::ShowQuestionnaireOffer(PopUpFactory& factory) {
    PopUpFactory::LogShow("ShowQuestionnaireOffer");
    GameObject* original = factory.GetBundleTemplateOrNull(OFFER_PATH);
    if (original == nullptr) {
        Engine::Log::Error("[PopUpFactory] [ShowQuestionnaireOffer] no template " + PopUpFactory::BundleTemplatePath(OFFER_PATH));
        return;
    }
    GameObject& object = PopUpFactory::Instantiate(*original);
    auto& dialog = PopUpFactory::Require<Core::DialogWindowView>(object);
    // The callback keeps a plain pointer to the factory, so the factory must outlive the dialog.
    PopUpFactory* owner = &factory;
    PopUpFactory::WhenHiddenWithState(dialog, [owner](Core::DialogCompleteState state) {
        if (state == Core::DialogCompleteState::YES) ShowQuestionnaire(*owner);
    });
}

void QuestionnairePopUps::ShowQuestionnaire(PopUpFactory& factory) {
    PopUpFactory::LogShow("ShowQuestionnaire");
    GameObject* original = factory.GetBundleTemplateOrNull(WINDOW_PATH);
    if (original == nullptr) {
        Engine::Log::Error("[PopUpFactory] [ShowQuestionnaire] no template " + PopUpFactory::BundleTemplatePath(WINDOW_PATH));
        return;
    }
    PopUpFactory::Instantiate(*original);
}

const std::vector<std::string_view>& QuestionnairePopUps::BundlePaths() {
    // These are the same three paths that RegisterTemplates registers; a new template needs an
    // entry in both.
    static const std::vector<std::string_view> paths = {QuestionnaireBadge::BADGE_PATH, OFFER_PATH, WINDOW_PATH};
    return paths;
}

void QuestionnairePopUps::RegisterTemplates() {
    Engine::Templates::Register(PopUpFactory::BundleTemplatePath(QuestionnaireBadge::BADGE_PATH), &BuildBadgeTemplate);
    Engine::Templates::Register(PopUpFactory::BundleTemplatePath(OFFER_PATH), &BuildOfferTemplate);
    Engine::Templates::Register(PopUpFactory::BundleTemplatePath(WINDOW_PATH), &BuildWindowTemplate);
}

void QuestionnairePopUps::BuildBadgeTemplate(GameObject& root) {
    TemplateParts::Button(root, "ButtonSurvey", "Survey", [](GameObject& self) {
        // The template has no QuestionnaireBadge of its own. The button finds it among its parents
        // once the copy is placed in the badge's container, so that container must lie below the
        // QuestionnaireBadge.
        if (auto* owner = self.GetComponentInParent<QuestionnaireBadge>()) owner->OnClick();
    });
}

void QuestionnairePopUps::BuildOfferTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    root.AddComponent<Core::DialogWindowView>();
    Core::PopUpTemplates::Label(root, "Title", "Tell us what you think?");
    // The button carries the dialog state as a number; YES is the one value the offer's callback
    // acts on, so "No" simply closes the offer.
    TemplateParts::Button(root, "ButtonYes", "Yes", Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::YES)));
    TemplateParts::Button(root, "ButtonNo", "No", Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::NO)));
}

void QuestionnairePopUps::BuildWindowTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    // The window's own controller with the "Answered" bool of the next button: on a layer of its
    // own, the next button is offered only once the question shown is answered.
    static const auto controller = [] {
        using Framework::Animation::ShowGroupOnEnter;
        // A copy is extended, so the "Answered" parameter and layer don't appear in the controller
        // used by other windows.
        auto built = std::make_shared<Engine::AnimatorController>(*Core::PopUpTemplates::WindowController());
        built->AddParameter("Answered", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Answered");
        auto& open = layer.AddState("Unanswered");
        open.AddBehaviour<ShowGroupOnEnter>("ButtonNext", false);
        // "Answered" names three things here: the layer, the target state and the bool tested.
        // Questionnaire::Update sets the bool, and the two transitions follow it both ways, so the
        // button disappears again when the next question is still unanswered.
        open.AddTransition("Answered").When(Engine::AnimatorConditionMode::If, "Answered");
        auto& answered = layer.AddState("Answered");
        answered.AddBehaviour<ShowGroupOnEnter>("ButtonNext", true);
        answered.AddTransition("Unanswered").When(Engine::AnimatorConditionMode::IfNot, "Answered");
        return built;
    }();
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* window = root.AddComponent<Questionnaire>();
    Core::PopUpTemplates::Label(root, "Title", "Survey");
    GameObject& first = SimpleQuestion(root, "How do you play?", true);
    Variant(first, "Every day");
    Variant(first, "Now and then");
    GameObject& group = TemplateParts::Child(root, "Group 1");
    Animated(group, "Question", "Showed");
    // Question::Awake reads this flag to choose between parts and variants, and the copy
    // constructor carries it into clones.
    group.AddComponent<Question>()->groupQuestion = true;
    // As part of a group this question gets no animator; Show is called on the group alone, which
    // hides or shows the part along with itself.
    GameObject& second = SimpleQuestion(group, "What do you like?", false, true);
    Variant(second, "Slots");
    Variant(second, "Raids");
    // This order is the order of display and of the answers. The group is listed but its part is
    // not; listed as well, the part would become a step of its own and be reported twice under
    // different keys.
    window->questions = {first.GetComponent<Question>(), group.GetComponent<Question>()};
    GameObject& dot = TemplateParts::Child(root, "ProgressDot");
    // This child must exist before Animated looks it up by name on the next line.
    TemplateParts::Child(dot, "Selected");
    Animated(dot, "ProgressDot", "Selected", "Selected");
    // The template dot stays out of sight; Questionnaire::Awake switches on the copies it places.
    dot.SetActive(false);
    window->progressDotTemplate = &dot;
    window->progressDotsContainer = &TemplateParts::Child(root, "ProgressDots");
    TemplateParts::BoundButton(root, "ButtonNext", "Next", &Questionnaire::OnNextQuestion);
    // The button starts hidden to agree with the "Unanswered" state. It has to be created first,
    // as it is found by name here.
    Framework::Animation::ShowGroupOnEnter::Apply(*root.Find("ButtonNext")->AddComponent<Engine::CanvasGroup>(), false);
}

}  // namespace Varko::Questionnaire
