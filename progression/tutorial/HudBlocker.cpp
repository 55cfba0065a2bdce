/*
 * Destroys the whole game object, not just this component, when the animation event fires; the
 * first instance built registers the handler for the type.
 */
#include "progression/tutorial/HudBlocker.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/scene/GameObject.h"

namespace Varko::Tutorial {

HudBlocker::HudBlocker() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<HudBlocker>("HideAndDestroy", &HudBlocker::HideAndDestroy);
        return true;
    }();
    (void)registered;
}

void HudBlocker::HideAndDestroy() { Engine::Object::Destroy(&GetGameObject()); }

}  // namespace Varko::Tutorial
