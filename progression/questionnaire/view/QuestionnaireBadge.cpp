/*
 * Keeps the survey invitation in step with the controller. While enabled, the component listens to
 * the controller's change event, and UpdateState either hides the invitation or places it from the
 * bundle template and shows it. Update plays the bubble at intervals, and a click opens the offer
 * through the pop-up factory.
 */
#include "progression/questionnaire/view/QuestionnaireBadge.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/questionnaire/QuestionnaireController.h"
#include "progression/questionnaire/view/QuestionnairePopUps.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Questionnaire {

namespace {

QuestionnaireController* ControllerOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->QuestionnaireOrNull() : nullptr;
}

Core::PopUpFactory* FactoryOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
}

}  // namespace

// Points the clone at its own container, so that its badge is not placed under the template's.
void QuestionnaireBadge::OnCloned(const Engine::CloneMap& map) { container = map.Map(container); }

void QuestionnaireBadge::Awake() { animator = GetGameObject().GetComponent<Engine::Animator>(); }

void QuestionnaireBadge::OnEnable() {
    // The controller is remembered so that OnDisable unsubscribes from the very one subscribed to
    // here, whatever the context returns by then. The call to UpdateState below catches up with
    // changes made while disabled.
    subscribed = ControllerOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvChanged.Subscribe([this] { UpdateState(); });
    UpdateState();
}

void QuestionnaireBadge::OnDisable() {
    if (subscribed != nullptr) subscribed->EvChanged.Unsubscribe(subscription);
    subscribed = nullptr;
}

void QuestionnaireBadge::UpdateState() {
    QuestionnaireController* controller = ControllerOrNull();
    if (controller == nullptr || !controller->ShowQuestionnaire()) {
        // Hiding is an animation only: the placed badge stays and is used again when the survey is
        // offered anew.
        if (auto* shown = animator.Get()) shown->Play("Hide");
        if (badge.Get() != nullptr) Engine::Log::Info("[QuestionnaireBadge] [UpdateState] the survey is no longer offered: the badge hides");
        return;
    }
    // The badge is placed once; later calls find it and just show it. Without a factory or
    // template nothing is placed, and the next call tries again.
    if (badge.Get() == nullptr) {
        Core::PopUpFactory* factory = FactoryOrNull();
        Engine::GameObject* original = factory != nullptr ? factory->GetBundleTemplateOrNull(BADGE_PATH) : nullptr;
        if (original != nullptr) badge = Engine::Object::Instantiate(*original, container.Get());
    }
    if (badge.Get() != nullptr) Show();
}

void QuestionnaireBadge::Update() {
    // A bubble, then a rest of the interval and up to a tenth more off the update stage.
    if (auto* shown = animator.Get()) shown->SetTrigger("Bubble");
    // With the default of 10 the rest lies between 10 and 11, so the bubbles don't keep a strict
    // beat.
    PauseUpdatesFor(timeRestForBubble + Engine::Random::Value() * timeRestForBubble * 0.1F);
}

void QuestionnaireBadge::Show() {
    if (auto* shown = animator.Get()) shown->Play("Show");
}

void QuestionnaireBadge::DestroyBadge() {
    if (auto* placed = badge.Get()) Engine::Object::Destroy(placed);
    // With the reference cleared, the next UpdateState that finds the survey offered places a new
    // badge.
    badge = nullptr;
}

void QuestionnaireBadge::OnClick() {
    if (Core::PopUpFactory* factory = FactoryOrNull()) QuestionnairePopUps::ShowQuestionnaireOffer(*factory);
}

}  // namespace Varko::Questionnaire
