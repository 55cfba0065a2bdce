#pragma once
// What the shop's scene components reach of the game context beyond the shop service itself.

#include "server/protocol/Enums.h"

namespace Varko::ContextualOffers {
class ContextualOffersController;
}
namespace Varko::ContractOffers {
class ContractOfferController;
}
namespace Varko::Core {
class PopUpFactory;
class Timers;
}
namespace Varko::Features {
class IShuffleController;
}
namespace Varko::PiggyBank {
class PiggyBankActor;
}
namespace Varko::Promo {
class PromoController;
}

namespace Varko::Shop {

class ShopController;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the components find it there with `Contexts::Find`. Each getter is null
/// while its manager does not exist.
class IShopViewContext {
public:
    virtual ~IShopViewContext() = default;
    /// The shop service: its catalogue, its purchases and its windows.
    [[nodiscard]] virtual ShopController* ShopControllerOrNull() = 0;
    [[nodiscard]] virtual ContractOffers::ContractOfferController* ContractOffersOrNull() = 0;
    [[nodiscard]] virtual ContextualOffers::ContextualOffersController* ContextualOffersOrNull() = 0;
    [[nodiscard]] virtual Promo::PromoController* PromoControllerOrNull() = 0;
    [[nodiscard]] virtual PiggyBank::PiggyBankActor* PiggyBankOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* PopUpFactoryOrNull() = 0;
    [[nodiscard]] virtual Core::Timers* TimersOrNull() = 0;
    /// The shuffle duel: whether it is offered (`IsFeatureAvailable`) and its availability event.
    [[nodiscard]] virtual Features::IShuffleController* ShopShuffleOrNull() = 0;
    /// Opens the prize wheel; false (nothing opened) while the game has none.
    virtual bool ShowPrizeWheel() = 0;
    /// The shop window was exposed: the reward boxes count as seen (`VarkoBoxController::MarkAsSeen`,
    /// which redraws the HUD's badge). Nothing while the game has no reward boxes.
    virtual void MarkVarkoBoxesSeen() {}
    /// Opens the information window of the running bonus of `type` (the bonus views' window);
    /// false (nothing opened) while none runs.
    virtual bool ShowBonusInfoPopup(BrisenKovald::Enums::BonusType /*type*/) { return false; }
};

/// The installed context, or null.
[[nodiscard]] IShopViewContext* InstalledShopContextOrNull();
/// The installed context's shop service, or null.
[[nodiscard]] ShopController* InstalledShopOrNull();
/// The installed context's contract offers, or null.
[[nodiscard]] ContractOffers::ContractOfferController* InstalledContractOffersOrNull();
/// The installed context's contextual offers, or null.
[[nodiscard]] ContextualOffers::ContextualOffersController* InstalledContextualOffersOrNull();
/// The installed context's promos, or null.
[[nodiscard]] Promo::PromoController* InstalledPromosOrNull();
/// The installed context's piggy bank, or null.
[[nodiscard]] PiggyBank::PiggyBankActor* InstalledPiggyBankOrNull();

}  // namespace Varko::Shop
