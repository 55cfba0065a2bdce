/*
 * Shows and hides the pick hint through one animator bool, which is also what Visible reads back,
 * so the view keeps no visibility flag of its own that could drift from the animator.
 */
#include "minigames/collecting/view/BoxesTipView.h"

#include "engine/animation/Animator.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;

BoxesTipView::BoxesTipView(const BoxesTipView& other) : Component(other), animator(other.animator) {}

void BoxesTipView::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

bool BoxesTipView::Visible() const { return Animators::GetBool(animator, "Visibility"); }
void BoxesTipView::SetVisible(bool value) { Animators::SetBool(animator, "Visibility", value); }

}  // namespace Varko::Collecting::View
