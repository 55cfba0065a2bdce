#pragma once
// One row of the reward-box info pop-up: a possible reward and its chance.

#include <string>

#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "minigames/varkobox/VarkoBoxRewardInfo.h"

namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::VarkoBox {

/// Shows the reward and the raw-text item "probability": the chance with two decimals and a
/// point whatever the device's locale (12.5 reads "12.50").
class VarkoBoxRewardInfoWidget final : public Framework::GameBehaviour, public Framework::IListWidget<VarkoBoxRewardInfo> {
public:
    ENGINE_CLONEABLE(VarkoBoxRewardInfoWidget)
    VarkoBoxRewardInfoWidget() = default;
    VarkoBoxRewardInfoWidget(const VarkoBoxRewardInfoWidget&) = default;
    void OnCloned(const Engine::CloneMap& map) override;

    /// The chance as the row shows it.
    [[nodiscard]] static std::string FormatProbability(double probability);

    bool Set(const VarkoBoxRewardInfo& info) override;
    [[nodiscard]] VarkoBoxRewardInfo Model() const override { return {}; }
    void Reset() override {}

    Engine::Ref<Framework::Inventory::ItemOrBonusView> reward;
    Engine::Ref<Framework::TextFormatEntity> probability;
};

}  // namespace Varko::VarkoBox
