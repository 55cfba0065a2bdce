/*
 * Lets the jackpot views reach their collaborators through one interface, while ownership stays
 * elsewhere. All but one of the members refer to `std::unique_ptr` holders, whose current content
 * is read on each inline getter call, so a manager that appears or goes away later is noticed
 * without rewiring. The `connectionLost` event is the exception, referenced directly rather than
 * through a holder. Everything referenced must outlive the context.
 */
#pragma once
// What the scene components behind `Jackpot::IJackpotViewContext` reach of the game context.

#include <memory>

#include "engine/Event.h"
#include "slot/jackpot/views/JackpotViewContext.h"

namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::Jackpot {
class PersonalJackpot;
}
namespace Varko::Features {
class IHints;
class IPromoController;
class IShop;
}  // namespace Varko::Features
namespace Varko::Ads {
class RewardedVideo;
}
namespace Varko::Core {

class ActionQueue;
class ConfigManager;
class PopUpFactory;

/// `Jackpot::IJackpotViewContext` over the managers `GameContext` owns. It reaches `ConfigManager`, `ActionQueue`,
/// `PopUpFactory`, `BonusHolder`, `PersonalJackpot`, `IShop`, `IPromoController`, `IHints`, `RewardedVideo`, the
/// `connectionLost` event. Each getter answers null while its manager does not exist. Made and registered once by the
/// game context; main thread only.
class JackpotContext final : public Jackpot::IJackpotViewContext {
public:
    // Binds references only, so the managers may still be missing, but the holders and the event
    // must already be lasting objects. The compiler would accept a temporary `std::unique_ptr` and
    // leave its member dangling. `connectionLost` is a non-const reference and so takes no
    // temporary.
    JackpotContext(const std::unique_ptr<Core::ConfigManager>& configManager,
                   const std::unique_ptr<Core::ActionQueue>& actionQueue,
                   const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                   const std::unique_ptr<Bonuses::BonusHolder>& bonusHolder,
                   const std::unique_ptr<Jackpot::PersonalJackpot>& jackpotController,
                   const std::unique_ptr<Features::IShop>& premiumShop,
                   const std::unique_ptr<Features::IPromoController>& promo,
                   const std::unique_ptr<Features::IHints>& playerHints,
                   const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo, Engine::Event<>& connectionLost)
        : configManager(configManager),
          actionQueue(actionQueue),
          popUpFactory(popUpFactory),
          bonusHolder(bonusHolder),
          jackpotController(jackpotController),
          premiumShop(premiumShop),
          promo(promo),
          playerHints(playerHints),
          rewardedVideo(rewardedVideo),
          connectionLost(connectionLost) {}

    [[nodiscard]] Jackpot::PersonalJackpot* JackpotControllerOrNull() override { return jackpotController.get(); }
    [[nodiscard]] Core::ConfigManager* ConfigManagerOrNull() override { return configManager.get(); }
    [[nodiscard]] Core::ActionQueue* ActionQueueOrNull() override { return actionQueue.get(); }
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Features::IShop* JackpotShopOrNull() override;
    [[nodiscard]] Features::IHints* HintsOrNull() override { return playerHints.get(); }
    [[nodiscard]] Ads::RewardedVideo* RewardedVideoOrNull() override { return rewardedVideo.get(); }
    [[nodiscard]] Features::IPromoController* PromosOrNull() override { return promo.get(); }
    [[nodiscard]] Bonuses::BonusHolder* BonusHolderOrNull() override { return bonusHolder.get(); }
    [[nodiscard]] Engine::GameObject* PlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* reward) override;
    // Never null in this class, unlike a getter that reads a holder, because it takes the address
    // of a referenced event. Callers get the event itself, not a copy, so they share it with
    // everyone else who refers to it.
    [[nodiscard]] Engine::Event<>* ConnectionLostOrNull() override { return &connectionLost; }

private:
    // The const applies to the holder: this class cannot reset or replace a manager, but may hand
    // it out as mutable.
    const std::unique_ptr<Core::ConfigManager>& configManager;
    const std::unique_ptr<Core::ActionQueue>& actionQueue;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Bonuses::BonusHolder>& bonusHolder;
    const std::unique_ptr<Jackpot::PersonalJackpot>& jackpotController;
    const std::unique_ptr<Features::IShop>& premiumShop;
    const std::unique_ptr<Features::IPromoController>& promo;
    const std::unique_ptr<Features::IHints>& playerHints;
    const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo;
    // Valid only while the event itself lives; pointers from `ConnectionLostOrNull()` share that
    // limit.
    Engine::Event<>& connectionLost;
};

}  // namespace Varko::Core
