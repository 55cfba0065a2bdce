/*
 * Wraps the toggle found under an answer's object in Awake; until then, or with no toggle there,
 * the answer reads as off.
 */
#include "progression/questionnaire/view/QuestionVariant.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Varko::Questionnaire {

void QuestionVariant::Awake() { toggle = GetGameObject().GetComponentInChildren<Engine::Toggle>(true); }

bool QuestionVariant::IsOn() const {
    const Engine::Toggle* shown = toggle.Get();
    return shown != nullptr && shown->IsOn();
}

std::string QuestionVariant::Text() const { return GetGameObject().Name(); }

}  // namespace Varko::Questionnaire
