#pragma once
// The mirror of the server's single shop item: price-factor percents per group type, and the
// item actions of every purchase.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ValueCache.h"

namespace BrisenKovald::Server {
class Item;
}

namespace Varko::Shop::Client {

/// The item's number list holds pairs (group type, percent). A list of odd length ignores its
/// last value and a repeated group type keeps its first percent, each with a warning.
class ShopAspect final : public Varko::Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(ShopAspect, shop)
    using Percents = std::map<std::int32_t, std::int32_t>;

    ShopAspect();

    /// The listed pairs.
    [[nodiscard]] const Percents& GetPercentsMap();
    /// The group type's percent; 0 (factor 1.0) for a type without a pair.
    [[nodiscard]] std::int32_t GetPercents(std::int32_t groupType);
    /// `GetPercents` / 100 + 1.
    [[nodiscard]] double GetGroupFactor(std::int32_t groupType);

    /// Item action `Activate` named by the lot's internal id.
    void InGamePurchase(const std::string& lotId);
    /// Item action `BuyAndActivate` named by the lot's internal id.
    void InAppPaymentStart(const std::string& lotId);
    /// Item action `MarkRead` named by the store product id.
    void InAppPaymentCancel(const std::string& storeLotId);

    void OnUpdate() override;

private:
    Percents ReadPercents(const BrisenKovald::Server::Item& item);

    BrisenKovald::Server::ValueCache<Percents> percents;
    /// The last faulty number list warned about.
    std::vector<std::int32_t> warnedNums;
};

}  // namespace Varko::Shop::Client
