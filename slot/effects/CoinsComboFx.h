#pragma once
// The chain badge of the coin win effect.

#include <string>

#include "engine/scene/Component.h"

namespace Varko::Bandit {
class BanditWinInfo;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::FX::Bandit {

/// Shows the chain factor and the chain's length; every text may be missing. Main thread only.
class CoinsComboFx final : public Engine::Component {
public:
    ENGINE_CLONEABLE(CoinsComboFx)

    /// How long the coin effect waits before completing when the badge shows.
    float animDelayCombo = 1;
    std::string textIdBags;
    std::string textIdCoins;
    Engine::Ref<Framework::TextFormatEntity> comboAmount;
    Engine::Ref<Framework::TextFormatEntity> comboCount;

    void Init(const Varko::Bandit::BanditWinInfo& winInfo);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::FX::Bandit
