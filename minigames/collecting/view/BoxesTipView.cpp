#include "minigames/collecting/view/BoxesTipView.h"

#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;

bool BoxesTipView::Visible() const { return Animators::GetBool(animator, "Visibility"); }
void BoxesTipView::SetVisible(bool value) { Animators::SetBool(animator, "Visibility", value); }

}  // namespace Varko::Collecting::View
