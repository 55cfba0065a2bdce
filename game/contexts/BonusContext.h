#pragma once
// What the scene components behind `Bonuses::IBonusViewContext` reach of the game context.

#include <memory>

#include "slot/bonuses/views/BonusViewContext.h"

namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Bandit {
class BanditManager;
}
namespace Varko::Core {

class PopUpFactory;
class Timers;

/// `Bonuses::IBonusViewContext` over the managers `GameContext` owns. It reaches `Timers`, `PopUpFactory`,
/// `BonusHolder`, `IPlayerData`, `BanditManager`. Each getter answers null while its manager does not exist. Made and
/// registered once by the game context; main thread only.
class BonusContext final : public Bonuses::IBonusViewContext {
public:
    BonusContext(const std::unique_ptr<Core::Timers>& timers, const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                 const std::unique_ptr<Bonuses::BonusHolder>& bonusHolder,
                 const std::unique_ptr<Features::IPlayerData>& shopPlayerData,
                 const std::unique_ptr<::Varko::Bandit::BanditManager>& bandit)
        : timers(timers),
          popUpFactory(popUpFactory),
          bonusHolder(bonusHolder),
          shopPlayerData(shopPlayerData),
          bandit(bandit) {}

    [[nodiscard]] Bonuses::BonusHolder* BonusHolderOrNull() override { return bonusHolder.get(); }
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Core::Timers* TimersOrNull() override { return timers.get(); }
    [[nodiscard]] Features::IPlayerData* FeaturePlayerDataOrNull() override { return shopPlayerData.get(); }
    [[nodiscard]] std::vector<BrisenKovald::Enums::BanditSlot> MainBanditSlots() override;

private:
    const std::unique_ptr<Core::Timers>& timers;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Bonuses::BonusHolder>& bonusHolder;
    const std::unique_ptr<Features::IPlayerData>& shopPlayerData;
    const std::unique_ptr<::Varko::Bandit::BanditManager>& bandit;
};

}  // namespace Varko::Core
