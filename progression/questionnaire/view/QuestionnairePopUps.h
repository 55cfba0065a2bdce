#pragma once
// The survey's windows, all from the bundle "questionnaire": the badge, the offer, the survey.

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Questionnaire {

struct QuestionnairePopUps final {
    QuestionnairePopUps() = delete;

    static constexpr const char* OFFER_PATH = "Questionnaire/QuestionnaireOffer";
    static constexpr const char* WINDOW_PATH = "Questionnaire/Questionnaire";

    /// The offer dialog; the survey opens when it closes with YES. Missing: an error, nothing.
    static void ShowQuestionnaireOffer(Core::PopUpFactory& factory);
    static void ShowQuestionnaire(Core::PopUpFactory& factory);

    /// The bundle templates' relative paths (badge, offer, survey).
    [[nodiscard]] static const std::vector<std::string_view>& BundlePaths();
    static void RegisterTemplates();
    static void BuildBadgeTemplate(Engine::GameObject& root);
    static void BuildOfferTemplate(Engine::GameObject& root);
    /// A survey of two questions: "How do you play?" (single choice) and "Group 1" of one
    /// multiple-choice question "What do you like?".
    static void BuildWindowTemplate(Engine::GameObject& root);
};

}  // namespace Varko::Questionnaire
