/*
 * Keeps a count of overlapping colliders and switches the animator bool "Highlight" only at the
 * edges of that count.
 */
#include "minigames/varkowheel/view/RouletteLight.h"

#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::VarkoWheel::View {

void RouletteLight::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

bool RouletteLight::Highlight() const { return Animators::GetBool(animator, "Highlight"); }

void RouletteLight::OnTriggerEnter2D(Engine::BoxCollider2D& /*other*/) {
    // The count rises even with the reaction off, so switching the reaction on during an overlap
    // lights nothing until the count has returned to zero.
    if (reaction && triggerCounter == 0) Animators::SetBool(animator, "Highlight", true);
    ++triggerCounter;
}

void RouletteLight::OnTriggerExit2D(Engine::BoxCollider2D& /*other*/) {
    if (triggerCounter == 1) Animators::SetBool(animator, "Highlight", false);
    // An exit with no counted enter is ignored, which keeps the count from going negative.
    if (triggerCounter > 0) --triggerCounter;
}

}  // namespace Varko::VarkoWheel::View
