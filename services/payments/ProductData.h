#pragma once
// A store product as the shop sees it.

#include <string>
#include <utility>

namespace Varko::Payments {

class ProductData {
public:
    ProductData(std::string productId, std::string productName, std::string productDesc, std::string price,
                std::string currency, std::string originalLocalPrice, double originalMicroPrice)
        : productId(std::move(productId)),
          productName(std::move(productName)),
          productDesc(std::move(productDesc)),
          price(std::move(price)),
          currency(std::move(currency)),
          originalLocalPrice(std::move(originalLocalPrice)),
          originalMicroPrice(originalMicroPrice) {}

    /// Not filled by the purchase manager.
    bool hasReceipt = false;
    std::string receipt;
    std::string productId;
    /// The store's localised title and description.
    std::string productName;
    std::string productDesc;
    /// The store's localised price text, as the store formats it.
    std::string price;
    /// ISO 4217 code of the price's currency.
    std::string currency;
    std::string originalLocalPrice;
    /// The numeric localised price in units of the currency (not micro-units, whatever the name).
    double originalMicroPrice = 0;
};

}  // namespace Varko::Payments
