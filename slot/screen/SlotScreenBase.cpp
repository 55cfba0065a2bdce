#include "slot/screen/SlotScreenBase.h"

#include "core/speedup/GameSpeedupController.h"
#include "slot/machine/BanditViewContext.h"

namespace Varko::Bandit {

void SlotScreenBase::Awake() {
    StageBehaviour::Awake();
    context = BanditContextOrNull();
    manager = context != nullptr ? context->BanditOrNull() : nullptr;
}

void SlotScreenBase::OnEnable() {
    StageBehaviour::OnEnable();
    if (Core::GameSpeedupController* speedup = context != nullptr ? context->SpeedupOrNull() : nullptr) speedup->OnBanditEnable();
}

void SlotScreenBase::OnDisable() {
    if (Core::GameSpeedupController* speedup = context != nullptr ? context->SpeedupOrNull() : nullptr) speedup->OnBanditDisable();
    StageBehaviour::OnDisable();
}

void SlotScreenBase::OnDestroy() {
    if (Core::GameSpeedupController* speedup = context != nullptr ? context->SpeedupOrNull() : nullptr) speedup->OnBanditDestroy();
    StageBehaviour::OnDestroy();
}

}  // namespace Varko::Bandit
