#pragma once
// Layers that let a code-built controller's flags drive states of their own.

#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Varko::Framework::Animation {

/// The parameters the controller's states and transitions read: every transition's conditions
/// (any-state ones included) and the states' speed parameters.
[[nodiscard]] std::set<std::string> ReadParameters(const Engine::AnimatorController& controller);

/// The tag of the states `AddFlagLayers` makes: states that change nothing the player meets.
inline constexpr const char* kFlagLayerTag = "FlagLayer";

/// The parameters read only by layers `AddFlagLayers` made (every state of the layer tagged
/// `kFlagLayerTag`): flags that change nothing on screen, whatever a view sets them to.
[[nodiscard]] std::set<std::string> ReadOnlyByFlagLayers(const Engine::AnimatorController& controller);

/// For every parameter of `controller` that none of its states or transitions reads, a layer
/// named after it whose states follow it: a bool or an int or float (against 0) between "Off"
/// and "On", a trigger from "Idle" into a short "<trigger>" state and back. The flag then shows in
/// the animator's state, where views and tests read it, and nowhere else: only for flags that are
/// decorative (a press bounce, a particle burst); a flag that stands for a part needs a show layer.
void AddFlagLayers(Engine::AnimatorController& controller);

/// A layer named after `parameter` between "Hidden" and "Shown", "Hidden" first, whose states show
/// and hide the canvas group at `childPath` below the animator's object (the object's own when
/// empty, see `ShowGroupOnEnter`): shown while the flag is set, or while it is not when
/// `shownWhenSet` is false. A bool is set while it holds, an int while it is 1. The layer starts in
/// the state of the flag's default (clear). A part the flag stands for then takes no press while
/// the flag says it is gone.
void AddShowLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::string& childPath = {},
                  bool shownWhenSet = true);
/// The same for several parts shown and hidden together.
void AddShowLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::vector<std::string>& childPaths,
                  bool shownWhenSet = true);
/// The same for an int flag, set while it equals `value`.
void AddShowAtValueLayer(Engine::AnimatorController& controller, const std::string& parameter, int value,
                         const std::string& childPath = {});
/// A layer like `AddShowLayer`'s that shows the part at `whileSet` while the bool is set and the
/// one at `whileClear` while it is not: two halves of one view, one seen at a time.
void AddSwitchLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::string& whileSet,
                    const std::string& whileClear);

/// A layer named `name` between the triggers `show` and `hide`: "Hidden" (where it starts) until
/// `show` fires, then "Shown" until `hide` fires (for good when `hide` is empty), each setting the
/// canvas group at `childPath` as `AddShowLayer` does.
void AddShowHideLayer(Engine::AnimatorController& controller, const std::string& name, const std::string& show, const std::string& hide,
                      const std::string& childPath);

/// A layer named after `parameter`, an int, with a state for each of its values from 0 on, named
/// by `states`, entered from any other state when the int takes its value. The reference holds
/// until the next layer is added.
Engine::AnimatorControllerLayer& AddValueLayer(Engine::AnimatorController& controller, const std::string& parameter,
                                               const std::vector<std::string>& states);

}  // namespace Varko::Framework::Animation
