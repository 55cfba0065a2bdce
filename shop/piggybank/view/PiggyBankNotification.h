#pragma once
// The small notice that shows while the piggy bank is full, with the bank's countdown.

#include "engine/scene/Object.h"
#include "shop/piggybank/view/PiggyBankView.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::PiggyBank {

/// Animator bool "Show" = the bank is full; placeholder "timer" = the bank's countdown.
class PiggyBankNotification final : public PiggyBankView {
public:
    PiggyBankNotification() = default;
    PiggyBankNotification(const PiggyBankNotification& other)
        : PiggyBankView(other), animator(other.animator), timer(other.timer) {}
    ENGINE_CLONEABLE(PiggyBankNotification)
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> timer;

protected:
    void UpdateView() override;
};

}  // namespace Varko::PiggyBank
