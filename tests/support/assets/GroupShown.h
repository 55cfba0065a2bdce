#pragma once
// Whether a part a state shows or hides through canvas groups is seen and takes presses.

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace VarkoTest {

/// Seen and pressable: every canvas group on the object and above it shows it and lets input and
/// raycasts through. False for a missing object.
inline bool GroupShown(const Engine::GameObject* object) {
    return object != nullptr && Engine::CanvasGroup::EffectiveAlpha(*object) > 0.0F && Engine::CanvasGroup::AllowsInteraction(*object) &&
           Engine::CanvasGroup::AllowsRaycasts(*object);
}

/// `GroupShown` of an object at hand: whether a player sees it and may press it.
inline bool Seen(const Engine::GameObject& object) { return GroupShown(&object); }

/// Neither seen nor pressable: the opposite of `GroupShown` in all three respects.
inline bool GroupHidden(const Engine::GameObject* object) {
    return object != nullptr && Engine::CanvasGroup::EffectiveAlpha(*object) == 0.0F && !Engine::CanvasGroup::AllowsInteraction(*object) &&
           !Engine::CanvasGroup::AllowsRaycasts(*object);
}

}  // namespace VarkoTest
