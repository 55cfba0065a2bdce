/*
 * Paints one dot by its position relative to the current index and reports its page when it is
 * switched on. `UpdateState` supplies the index and callback that `OnToggleChanged` later uses;
 * the listener connecting the toggle to it lives from enable to disable.
 */
#include "minigames/varkowheel/view/RouletteRulesToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::VarkoWheel::View {

void RouletteRulesToggle::OnCloned(const Engine::CloneMap& map) {
    image = map.Map(image);
    animator = map.Map(animator);
    toggle = map.Map(toggle);
}

void RouletteRulesToggle::UpdateState(std::int32_t position, std::int32_t currentIndex,
                                      std::function<void(std::int32_t)> onChange) {
    index = position;
    onToggle = std::move(onChange);
    if (auto* shown = image.Get()) {
        // With current index 1, position 0 gets `inactive`, position 1 `current` and position 2
        // `active`.
        shown->SetSprite(position == currentIndex ? current : position > currentIndex ? active : inactive);
    }
    Animators::SetBool(animator, "On", position == currentIndex);
}

void RouletteRulesToggle::OnToggleChanged(bool on) {
    Animators::SetBool(animator, "On", on);
    // Switching off only updates the animator; before `UpdateState` has stored a callback,
    // switching on does no more either.
    if (on && onToggle) onToggle(index);
}

void RouletteRulesToggle::OnEnable() {
    if (auto* control = toggle.Get()) {
        // The listener holds a reference it checks on each call, so a change after the dot is gone
        // does nothing.
        changeId = control->OnValueChanged().AddListener([self = Engine::Ref<RouletteRulesToggle>(this)](bool on) {
            if (auto* dot = self.Get()) dot->OnToggleChanged(on);
        });
    }
}

void RouletteRulesToggle::OnDisable() {
    if (auto* control = toggle.Get()) control->OnValueChanged().RemoveListener(changeId);
}

void RouletteRulesToggle::SetOn() {
    if (auto* control = toggle.Get()) control->SetIsOn(true);
}

}  // namespace Varko::VarkoWheel::View
