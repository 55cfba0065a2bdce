#pragma once
// Layers that let a code-built controller's flags drive states of their own.

#include <set>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace Varko::Framework::Animation {

/// The parameters the controller's states and transitions read: every transition's conditions
/// (any-state ones included) and the states' speed parameters.
[[nodiscard]] std::set<std::string> ReadParameters(const Engine::AnimatorController& controller);

/// For every parameter of `controller` that none of its states or transitions reads, a layer
/// named after it whose states follow it: a bool or an int or float (against 0) between "Off"
/// and "On", a trigger from "Idle" into a short "<trigger>" state and back. The flag then shows in
/// the animator's state, where views and tests read it.
void AddFlagLayers(Engine::AnimatorController& controller);

/// A layer named after the bool (or int) `parameter` between "Hidden" and "Shown", "Hidden" first:
/// "Shown" holds while the bool is set (or the int equals `shownAt`) and shows the canvas group of
/// `whileSet` (the animator's own object when empty), "Hidden" hides it and shows the group of
/// `whileClear` instead when one is named. A part the flag stands for then takes no press while
/// the flag says it is gone.
void AddShowLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::string& whileSet = {},
                  const std::string& whileClear = {}, int shownAt = 1);

}  // namespace Varko::Framework::Animation
