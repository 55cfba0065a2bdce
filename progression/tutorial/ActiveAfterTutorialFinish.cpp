/*
 * Switches its object on when there is no tutorial manager or the manager is not active, and off
 * otherwise.
 */
#include "progression/tutorial/ActiveAfterTutorialFinish.h"

#include "engine/scene/GameObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Tutorial {

void ActiveAfterTutorialFinish::OnTutorialUpdated() {
    TutorialManager* tutorial = TutorialOrNull();
    GetGameObject().SetActive(tutorial == nullptr || !tutorial->Active());
}

}  // namespace Varko::Tutorial
