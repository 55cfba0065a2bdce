/*
 * Shows or hides the panel through one animator bool, and picks its button separately by
 * activating one object and deactivating the other, so the choice can be made before the panel
 * appears.
 */
#include "minigames/collecting/view/BottomPanelView.h"

#include "engine/scene/GameObject.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;

BottomPanelView::BottomPanelView(const BottomPanelView& other)
    : GameBehaviour(other), animator(other.animator), greenOkButton(other.greenOkButton), redOkButton(other.redOkButton) {}

// The copied references still point at the source's objects until they are mapped to their clones
// here.
void BottomPanelView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    greenOkButton = map.Map(greenOkButton);
    redOkButton = map.Map(redOkButton);
}

bool BottomPanelView::Visible() const { return Animators::GetBool(animator, "Visibility"); }

void BottomPanelView::SetVisible(bool value) {
    // Leaves before the sound when the flag could not be set, so a panel without an animator stays
    // silent.
    if (!Animators::SetBool(animator, "Visibility", value)) return;
    if (value) CollectEffects::Sound("CollectBottomPanelAppear");
}

void BottomPanelView::SelectButton(bool green) {
    if (auto* button = greenOkButton.Get()) button->SetActive(green);
    if (auto* button = redOkButton.Get()) button->SetActive(!green);
}

}  // namespace Varko::Collecting::View
