/*
 * Lets the shop's scene components reach the game's managers without owning them. The object
 * stores references to the owner's pointer variables, not copies of the pointers, so each getter
 * reads the state at the time of the call: a manager created after this context is seen, and one
 * that has been reset turns into null. The plain getters are answered inline, while calls that
 * need a manager's full type are left to the source file.
 */
#pragma once
// What the scene components behind `Shop::IShopViewContext` reach of the game context.

#include <memory>

#include "shop/IShopViewContext.h"

namespace Varko::Shop {
class ShopController;
}
namespace Varko::Shuffle {
class ShuffleController;
}
namespace Varko::Promo {
class PromoController;
}
namespace Varko::VarkoWheel {
class VarkoWheelController;
}
namespace Varko::ContextualOffers {
class ContextualOffersController;
}
namespace Varko::ContractOffers {
class ContractOfferController;
}
namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::VarkoBox {
class VarkoBoxController;
}
namespace Varko::PiggyBank {
class PiggyBankActor;
}
namespace Varko::Core {

class PopUpFactory;
class Timers;

/// `Shop::IShopViewContext` over the managers `GameContext` owns. It reaches `ShopController`, `Timers`,
/// `PopUpFactory`, `ShuffleController`, `PromoController`, `VarkoWheelController`, `ContextualOffersController`,
/// `ContractOfferController`, `PiggyBankActor`, `VarkoBoxController`, `BonusHolder` (and the pop-up factory for the bonus information). Each getter answers null while its manager does not exist. Made and
/// registered once by the game context; main thread only.
class ShopContext final : public Shop::IShopViewContext {
public:
    // Each argument must be a variable that outlives this object, since only a reference to it is
    // kept. A temporary `unique_ptr` would compile and leave the reference dangling once the
    // constructor call ends. The pointers may still be null here, as nothing is dereferenced
    // during construction.
    ShopContext(const std::unique_ptr<Shop::ShopController>& shop, const std::unique_ptr<Core::Timers>& timers,
                const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                const std::unique_ptr<::Varko::Shuffle::ShuffleController>& shuffle,
                ::Varko::Promo::PromoController* const& promoController,
                const std::unique_ptr<::Varko::VarkoWheel::VarkoWheelController>& varkoWheelController,
                const std::unique_ptr<::Varko::ContextualOffers::ContextualOffersController>& contextualOffers,
                const std::unique_ptr<::Varko::ContractOffers::ContractOfferController>& contractOffers,
                const std::unique_ptr<::Varko::PiggyBank::PiggyBankActor>& piggyBank,
                const std::unique_ptr<::Varko::VarkoBox::VarkoBoxController>& varkoBoxController,
                const std::unique_ptr<Bonuses::BonusHolder>& bonusHolder)
        : shop(shop),
          timers(timers),
          popUpFactory(popUpFactory),
          shuffle(shuffle),
          promoController(promoController),
          varkoWheelController(varkoWheelController),
          contextualOffers(contextualOffers),
          contractOffers(contractOffers),
          piggyBank(piggyBank),
          varkoBoxController(varkoBoxController),
          bonusHolder(bonusHolder) {}

    // The getters hand out non-owning pointers. `get()` works on forward-declared types because
    // nothing here deletes a manager. A caller that keeps the result does not notice a later
    // reset, so ask again at each use.
    [[nodiscard]] Shop::ShopController* ShopControllerOrNull() override { return shop.get(); }
    [[nodiscard]] ::Varko::ContractOffers::ContractOfferController* ContractOffersOrNull() override {
        return contractOffers.get();
    }
    [[nodiscard]] ::Varko::ContextualOffers::ContextualOffersController* ContextualOffersOrNull() override {
        return contextualOffers.get();
    }
    // The owner holds this controller by a plain pointer, so there is no `get()`; reading the
    // reference still gives the pointer's present value.
    [[nodiscard]] ::Varko::Promo::PromoController* PromoControllerOrNull() override { return promoController; }
    [[nodiscard]] ::Varko::PiggyBank::PiggyBankActor* PiggyBankOrNull() override { return piggyBank.get(); }
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Core::Timers* TimersOrNull() override { return timers.get(); }
    // Defined in the source file because turning a `ShuffleController` into its interface needs
    // the complete class.
    [[nodiscard]] Features::IShuffleController* ShopShuffleOrNull() override;
    bool ShowPrizeWheel() override;
    void MarkVarkoBoxesSeen() override;
    bool ShowBonusInfoPopup(BrisenKovald::Enums::BonusType type) override;

private:
    // Reference members cannot be rebound, so the context cannot be assigned, and the `const`
    // keeps it from resetting a manager that belongs to the owner.
    const std::unique_ptr<Shop::ShopController>& shop;
    const std::unique_ptr<Core::Timers>& timers;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<::Varko::Shuffle::ShuffleController>& shuffle;
    ::Varko::Promo::PromoController* const& promoController;
    const std::unique_ptr<::Varko::VarkoWheel::VarkoWheelController>& varkoWheelController;
    const std::unique_ptr<::Varko::ContextualOffers::ContextualOffersController>& contextualOffers;
    const std::unique_ptr<::Varko::ContractOffers::ContractOfferController>& contractOffers;
    const std::unique_ptr<::Varko::PiggyBank::PiggyBankActor>& piggyBank;
    const std::unique_ptr<::Varko::VarkoBox::VarkoBoxController>& varkoBoxController;
    const std::unique_ptr<Bonuses::BonusHolder>& bonusHolder;
};

}  // namespace Varko::Core
