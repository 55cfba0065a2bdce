/*
 * Reads the active step from the item and reports progress as actions: Activate with the step
 * number, MarkRead for the whole tutorial.
 */
#include "progression/tutorial/TutorialAspect.h"

#include "server/items/Item.h"

namespace Varko::Tutorial {

std::int32_t TutorialAspect::Step() const { return Item().Num1(); }
void TutorialAspect::StepCompleted(std::int32_t step) { ApplyAction(BrisenKovald::Enums::ActionChoice::Activate, step); }
void TutorialAspect::FinishTutorial() { ApplyAction(BrisenKovald::Enums::ActionChoice::MarkRead); }

}  // namespace Varko::Tutorial
