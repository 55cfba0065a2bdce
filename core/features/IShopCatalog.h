#pragma once
// What features outside the shop read of its catalogue: the lots of a group.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/items/BonusDesc.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace Varko::Features {

/// One lot of the shop as other features see it. The shop's lot implements it.
class IShopLot {
public:
    virtual ~IShopLot() = default;
    /// The item entries of the lot's content, in order.
    [[nodiscard]] virtual const std::vector<BrisenKovald::Server::ItemUnit>& Items() const = 0;
    /// The timed bonuses of its content, in order.
    [[nodiscard]] virtual const std::vector<BrisenKovald::Server::BonusDesc>& Bonuses() const = 0;
    /// Whether it is a store lot.
    [[nodiscard]] virtual bool InApp() const = 0;
    /// The store's price text.
    [[nodiscard]] virtual std::string InAppPriceString() const = 0;
    /// The value of one of its tags; empty when it has no such tag (or its catalogue keeps none).
    [[nodiscard]] virtual std::string TagValue(std::string_view /*tag*/) const { return {}; }
};

/// The shop's current catalogue; the shop implements it. Main thread only.
class IShopCatalog {
public:
    virtual ~IShopCatalog() = default;
    /// The lots of a group, in group order, after the group replacement registered for the
    /// affected item type (or for no type); none when the group does not exist. The list belongs
    /// to the catalogue and lives until the catalogue changes.
    [[nodiscard]] virtual const std::vector<const IShopLot*>* GetGroupOrNull(
        std::string_view groupId, std::optional<BrisenKovald::Enums::ItemType> affectedItemType) const = 0;
};

}  // namespace Varko::Features
