#pragma once
// What the shop's scene components reach of the game context beyond the shop service itself.

namespace Varko::ContractOffers {
class ContractOfferController;
}

namespace Varko::Shop {

/// The object that the game context installs with `GameBehaviour::SetContext` implements it next
/// to `IViewContext`; the components find it by a cast. Each getter is null while its manager
/// does not exist.
class IShopViewContext {
public:
    virtual ~IShopViewContext() = default;
    [[nodiscard]] virtual ContractOffers::ContractOfferController* ContractOffersOrNull() = 0;
};

/// The installed context, or null.
[[nodiscard]] IShopViewContext* InstalledShopContextOrNull();
/// The installed context's contract offers, or null.
[[nodiscard]] ContractOffers::ContractOfferController* InstalledContractOffersOrNull();

}  // namespace Varko::Shop
