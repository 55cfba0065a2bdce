/*
 * Keeps no visibility flag of its own: the animator's bool is what Show and Hide write and what
 * Visibility reads back, so a panel without an animator reads as hidden.
 */
#include "minigames/varkowheel/view/WheelPanelView.h"

#include "engine/animation/Animator.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::VarkoWheel::View {

void WheelPanelView::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

bool WheelPanelView::Visibility() const { return Animators::GetBool(animator, "Visibility"); }
void WheelPanelView::SetVisibility(bool value) { Animators::SetBool(animator, "Visibility", value); }
bool WheelPanelView::Show() { return Animators::SetBool(animator, "Visibility", true); }
bool WheelPanelView::Hide() { return Animators::SetBool(animator, "Visibility", false); }

}  // namespace Varko::VarkoWheel::View
