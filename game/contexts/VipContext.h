#pragma once
// What the scene components behind `Bonuses::IVipViewContext` reach of the game context.

#include <memory>

#include "slot/vip/VipViewContext.h"

namespace Varko::Tutorial {
class HintManager;
class TutorialManager;
}  // namespace Varko::Tutorial
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Bonuses {
class PremiumMode;
}
namespace Varko::Features {
class ILocationDefenceRewards;
}
namespace Varko::Core {

/// `Bonuses::IVipViewContext` over the managers `GameContext` owns. It reaches `HintManager`, `PlayerData`,
/// `PremiumMode`, `ILocationDefenceRewards`, `TutorialManager`. Each getter answers null while its manager does not
/// exist. Made and registered once by the game context; main thread only.
class VipContext final : public Bonuses::IVipViewContext {
public:
    VipContext(const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager,
               const std::unique_ptr<::Varko::Player::PlayerData>& player,
               const std::unique_ptr<Bonuses::PremiumMode>& premiumMode,
               const std::unique_ptr<Features::ILocationDefenceRewards>& locationDefenceRewards,
               const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial)
        : hintManager(hintManager),
          player(player),
          premiumMode(premiumMode),
          locationDefenceRewards(locationDefenceRewards),
          tutorial(tutorial) {}

    [[nodiscard]] Bonuses::PremiumMode* PremiumModeOrNull() override { return premiumMode.get(); }
    [[nodiscard]] Features::ILocationDefenceRewards* LocationDefenceRewardsOrNull() override {
        return locationDefenceRewards.get();
    }
    [[nodiscard]] bool TutorialActive() override;
    [[nodiscard]] std::int32_t EnergyBaseMaxNum() override;
    [[nodiscard]] std::int32_t ShieldsBaseMaxNum() override;
    [[nodiscard]] bool IsHintActive(std::string_view key) override;
    [[nodiscard]] Engine::Event<const std::string&>* HintChangedOrNull() override;

private:
    const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager;
    const std::unique_ptr<::Varko::Player::PlayerData>& player;
    const std::unique_ptr<Bonuses::PremiumMode>& premiumMode;
    const std::unique_ptr<Features::ILocationDefenceRewards>& locationDefenceRewards;
    const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial;
};

}  // namespace Varko::Core
