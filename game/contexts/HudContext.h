#pragma once
// What the scene components behind `Hud::IHudViewContext` reach of the game context.

#include <memory>

#include "hud/HudViewContext.h"

namespace Varko::Player {
class PlayerData;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Features {
class IPremiumMode;
}
namespace Varko::Core {

class ActionQueue;
class GameDirector;
class PopUpFactory;

/// `Hud::IHudViewContext` over the managers `GameContext` owns. It reaches `ActionQueue`, `PopUpFactory`, `PlayerData`,
/// `ShopController`, `IPremiumMode`, `GameDirector`. Each getter answers null while its manager does not exist. Made
/// and registered once by the game context; main thread only.
class HudContext final : public Hud::IHudViewContext {
public:
    HudContext(const std::unique_ptr<Core::ActionQueue>& actionQueue,
               const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
               const std::unique_ptr<::Varko::Player::PlayerData>& player,
               const std::unique_ptr<Shop::ShopController>& shop,
               const std::unique_ptr<Features::IPremiumMode>& hudPremium, const std::unique_ptr<GameDirector>& director)
        : actionQueue(actionQueue),
          popUpFactory(popUpFactory),
          player(player),
          shop(shop),
          hudPremium(hudPremium),
          director(director) {}

    [[nodiscard]] ::Varko::Player::PlayerData* PlayerOrNull() override { return player.get(); }
    [[nodiscard]] Features::IShopWindows* ShopWindowsOrNull() const override;
    [[nodiscard]] Features::IPremiumMode* PremiumStateOrNull() override { return hudPremium.get(); }
    bool TryShowLevelUpPopup(std::function<void(bool)> callBack) override;
    [[nodiscard]] Core::ActionQueue* ActionQueueOrNull() override { return actionQueue.get(); }
    void ShowChallengeRewardPopup(Features::IChallenges& challenges, Features::ChallengeId id) override;

private:
    const std::unique_ptr<Core::ActionQueue>& actionQueue;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<::Varko::Player::PlayerData>& player;
    const std::unique_ptr<Shop::ShopController>& shop;
    const std::unique_ptr<Features::IPremiumMode>& hudPremium;
    const std::unique_ptr<GameDirector>& director;
};

}  // namespace Varko::Core
