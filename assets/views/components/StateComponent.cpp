#include "assets/views/components/StateComponent.h"

namespace Varko::Util::Components {

void StateComponent::UpdateState() {
    if (!invalidState || Disposed()) return;
    invalidState = false;
    OnUpdateState();
}

void StateComponent::Update() {
    UpdateState();
    if (!invalidState) PauseUpdates();
}

void StateComponent::OnEnable() { UpdateState(); }

}  // namespace Varko::Util::Components
