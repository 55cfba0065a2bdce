#pragma once
// What a player sees of a view: its canvas groups, multiplied down the tree, leave it visible and
// let presses through.

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace VarkoTest {

/// Whether a player sees the object and may press it.
inline bool Seen(const Engine::GameObject& object) {
    return Engine::CanvasGroup::EffectiveAlpha(object) > 0.0F && Engine::CanvasGroup::AllowsRaycasts(object);
}

}  // namespace VarkoTest
