#pragma once
// One purchasable lot of the shop catalogue.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/items/BonusDesc.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "core/features/IShopCatalog.h"

namespace com::brisenkovald::game::protocol::MsgShop {
class ShopLot;
}
namespace BrisenKovald::Protocol {
class ShopTags;
}
namespace Varko::Payments {
class ProductData;
}

namespace Varko::Shop::Catalog {

/// A pack of item units and timed bonuses with a game-currency price, a store product, or both.
///
/// Built once from the server's lot; afterwards only the five store fields change (`Update`),
/// when the store's product data is merged in. The content is split into a main part (the
/// leading "MainPartLength" entries, rounded up; all of them when the tag is absent or 0) and a
/// side part. The receipt is a secret of the store: it never reaches `ToString` or a log line.
/// Main thread only.
class ShopLot final : public Features::IShopLot {
public:
    using ItemOrBonus = BrisenKovald::Server::ItemOrBonus;
    using ItemUnit = BrisenKovald::Server::ItemUnit;
    using BonusDesc = BrisenKovald::Server::BonusDesc;

    explicit ShopLot(const com::brisenkovald::game::protocol::MsgShop::ShopLot& message);
    /// A copy of the source's ids (prefixed "cached_"), prices, group, successor and tags (the
    /// same tag table, shared) holding `content`; title, description and receipt stay default.
    ShopLot(const ShopLot& source, std::vector<ItemOrBonus> content);
    ~ShopLot() override;

    // Identity and prices
    [[nodiscard]] const std::string& InternalId() const { return internalId; }
    [[nodiscard]] const std::string& StoreLotId() const { return storeLotId; }
    [[nodiscard]] const std::string& GroupId() const { return groupId; }
    /// The lot that follows this one in a cascade chain; empty without tag "NextLotId".
    [[nodiscard]] const std::string& NextLotId() const { return nextLotId; }
    [[nodiscard]] const ItemUnit& InGamePrice() const { return inGamePrice; }
    /// The store's localised price as a number (units of the currency); 0 until merged.
    [[nodiscard]] double InAppPrice() const { return inAppPrice; }
    [[nodiscard]] std::string InAppPriceString() const override { return inAppPriceString; }
    [[nodiscard]] const std::string& Title() const { return title; }
    [[nodiscard]] const std::string& Description() const { return description; }
    /// Secret: never logged.
    [[nodiscard]] const std::string& Receipt() const { return receipt; }

    /// Sold for game currency: the in-game price is not empty.
    [[nodiscard]] bool InGame() const { return !inGamePrice.IsEmpty(); }
    /// Sold through the store: a store product with a non-zero store price.
    [[nodiscard]] bool InApp() const override { return !storeLotId.empty() && inAppPrice != 0; }
    [[nodiscard]] bool HasSomePrice() const { return InGame() || InApp(); }

    // Content
    [[nodiscard]] const std::vector<ItemOrBonus>& ItemOrBonuses() const { return itemOrBonuses; }
    [[nodiscard]] const std::vector<ItemUnit>& Items() const override { return items; }
    [[nodiscard]] const std::vector<BonusDesc>& Bonuses() const override { return bonuses; }
    [[nodiscard]] const std::vector<ItemOrBonus>& MainPart() const { return mainPart; }
    [[nodiscard]] const std::vector<ItemOrBonus>& SidePart() const { return sidePart; }
    /// Fills the content lists once; throws std::logic_error
    /// "[ItemOrBonus] [InitializeContent] Already initialized" when they hold entries.
    void InitializeContent(std::vector<ItemOrBonus> entries);
    /// The entry at `index`, its item scaled by `factor` when it is one of the first
    /// "UseShopFactor" entries; `ItemOrBonus::EMPTY` outside the content.
    [[nodiscard]] ItemOrBonus GetContentWithFactor(int index, double factor) const;

    // Tags
    /// The tag's value; empty when the lot has no such tag.
    [[nodiscard]] std::string TagValue(std::string_view tag) const;
    [[nodiscard]] bool HasTag(std::string_view tag) const;
    /// The value as an invariant decimal (digits and one "."); 0 when absent or unreadable.
    [[nodiscard]] float TagNum(std::string_view tag) const;
    /// The tag's number as a whole count: cut toward zero, held to the 32-bit range.
    [[nodiscard]] std::int32_t TagWhole(std::string_view tag) const;
    /// The tag's number as the nearest whole count (a half to the even one), held to the 32-bit
    /// range.
    [[nodiscard]] std::int32_t TagNearest(std::string_view tag) const;

    /// Copies the store's product data into the five store fields.
    void Update(const Payments::ProductData& product);

    /// "Id:'{0}' Group:'{1}' Price:'{2}'/{3} Title:'{4}'".
    [[nodiscard]] std::string ToString() const;

private:
    std::string internalId;
    std::string storeLotId;
    std::string groupId;
    std::string nextLotId;
    ItemUnit inGamePrice = ItemUnit::EMPTY;
    double inAppPrice = 0;
    std::string inAppPriceString = "0.0";
    std::string title = "No Lot";
    std::string description = "Absent";
    std::string receipt;
    std::vector<ItemOrBonus> itemOrBonuses;
    std::vector<ItemUnit> items;
    std::vector<BonusDesc> bonuses;
    std::shared_ptr<const BrisenKovald::Protocol::ShopTags> tags;
    std::vector<ItemOrBonus> mainPart;
    std::vector<ItemOrBonus> sidePart;
};

using ShopLotPtr = std::shared_ptr<ShopLot>;

}  // namespace Varko::Shop::Catalog
