#pragma once
// What the jackpot's views reach of the game context.

#include <memory>

namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Engine {
class GameObject;
template <typename... Args>
class Event;
}
namespace Varko::Ads {
class RewardedVideo;
}
namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::Core {
class ActionQueue;
class ConfigManager;
class PopUpFactory;
}
namespace Varko::Features {
class IHints;
class IPromoController;
class IShop;
}

namespace Varko::Jackpot {

class JackpotTypes;
class PersonalJackpot;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the jackpot views find it there with `Contexts::Find`. The getters answer
/// null while the manager does not exist.
class IJackpotViewContext {
public:
    virtual ~IJackpotViewContext() = default;

    [[nodiscard]] virtual PersonalJackpot* JackpotControllerOrNull() = 0;
    /// The styles asset comes from it.
    [[nodiscard]] virtual Core::ConfigManager* ConfigManagerOrNull() = 0;
    [[nodiscard]] virtual Core::ActionQueue* ActionQueueOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* PopUpFactoryOrNull() = 0;
    /// The shop's catalogue and purchases (the spins lots).
    [[nodiscard]] virtual Features::IShop* JackpotShopOrNull() = 0;
    /// The hints (the information window ends the "jackpot" hint).
    [[nodiscard]] virtual Features::IHints* HintsOrNull() = 0;
    [[nodiscard]] virtual Ads::RewardedVideo* RewardedVideoOrNull() = 0;
    /// The promos (the gold-bar promo of the win effect).
    [[nodiscard]] virtual Features::IPromoController* PromosOrNull() = 0;
    [[nodiscard]] virtual Bonuses::BonusHolder* BonusHolderOrNull() = 0;
    /// The HUD object a reward flies to (the level avatar for most), or null.
    [[nodiscard]] virtual Engine::GameObject* PlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* reward) = 0;
    /// Raised when the link to the game server drops.
    [[nodiscard]] virtual Engine::Event<>* ConnectionLostOrNull() = 0;
};

/// The installed context as `IJackpotViewContext`, or null.
[[nodiscard]] IJackpotViewContext* JackpotContextOrNull();
/// Its jackpot controller, or null.
[[nodiscard]] PersonalJackpot* JackpotControllerOrNull();
/// The jackpots' styles asset of the loaded bundles, or null (logged) when none holds it: the
/// views then keep their templates' names and art.
[[nodiscard]] std::shared_ptr<JackpotTypes> JackpotStylesOrNull();

}  // namespace Varko::Jackpot
