/*
 * Turns a shop lot message into prices, tags and content lists that the shop reads. Both
 * constructors finish in InitializeContent, which reads a tag to divide the content, so the tag
 * table has to be in place before it runs. Numeric tag reads all pass through TagNum. Update later
 * overwrites the store fields, and a lot with a store id counts as sold through the store once
 * that price is non-zero.
 */
#include "shop/catalog/ShopLot.h"

#include <cmath>
#include <stdexcept>

#include "engine/Format.h"
#include "game/shop.pb.h"
#include "server/protocol/ServerNumbers.h"
#include "server/protocol/ShopTags.h"
#include "services/payments/ProductData.h"

namespace Varko::Shop::Catalog {

namespace {
constexpr const char* kNextLotId = "NextLotId";
constexpr const char* kMainPartLength = "MainPartLength";
constexpr const char* kUseShopFactor = "UseShopFactor";
}  // namespace

ShopLot::ShopLot(const com::brisenkovald::game::protocol::MsgShop::ShopLot& message)
    : internalId(message.id()),
      storeLotId(message.store_lot_id()),
      groupId(message.group()),
      inGamePrice(message.has_in_game_price() ? ItemUnit::fromProto(&message.in_game_price()) : ItemUnit::EMPTY),
      tags(std::make_shared<const BrisenKovald::Protocol::ShopTags>(message)) {
    // Read in the body because nextLotId is declared before tags, so an initializer for it would
    // run while tags is still null.
    nextLotId = tags->Get(kNextLotId);
    std::vector<ItemOrBonus> entries;
    entries.reserve(static_cast<std::size_t>(message.content_size()));
    for (const auto& entry : message.content()) entries.push_back(ItemOrBonus::fromProto(&entry));
    InitializeContent(std::move(entries));
}

// The division into parts is worked out afresh for the new content: with "MainPartLength" 2 and a
// single entry, the main part holds one and the side part none.
ShopLot::ShopLot(const ShopLot& source, std::vector<ItemOrBonus> content)
    : internalId("cached_" + source.internalId),
      storeLotId("cached_" + source.storeLotId),
      groupId(source.groupId),
      nextLotId(source.nextLotId),
      inGamePrice(source.inGamePrice),
      inAppPrice(source.inAppPrice),
      inAppPriceString(source.inAppPriceString),
      tags(source.tags) {
    InitializeContent(std::move(content));
}

ShopLot::~ShopLot() = default;

void ShopLot::InitializeContent(std::vector<ItemOrBonus> entries) {
    // A second fill would append to every list. The check looks at entries, so a first call with
    // no entries does not block a later one.
    if (!itemOrBonuses.empty()) throw std::logic_error("[ItemOrBonus] [InitializeContent] Already initialized");
    const float mainLength = TagNum(kMainPartLength);
    itemOrBonuses.reserve(entries.size());
    for (auto& entry : entries) {
        if (entry.IsBonus()) {
            bonuses.push_back(*entry.Bonus());
        } else {
            // An entry with neither bonus nor item still adds an empty unit, so items and bonuses
            // together count as many as the entries.
            items.push_back(entry.Item().value_or(ItemUnit::EMPTY));
        }
        // With L > 0 the first ceil(L) entries are the main part.
        if (mainLength > 0 && static_cast<float>(mainPart.size()) >= mainLength) {
            sidePart.push_back(entry);
        } else {
            mainPart.push_back(entry);
        }
        // Moved last, because the steps above still copy from the entry.
        itemOrBonuses.push_back(std::move(entry));
    }
}

ShopLot::ItemOrBonus ShopLot::GetContentWithFactor(int index, double factor) const {
    if (index < 0 || static_cast<std::size_t>(index) >= itemOrBonuses.size()) return ItemOrBonus::EMPTY;
    const ItemOrBonus& entry = itemOrBonuses[static_cast<std::size_t>(index)];
    // The limit counts positions in the whole content, bonuses included. With "UseShopFactor" 2
    // and a bonus at index 0, only the item at index 1 is scaled. Without the tag the limit is 0
    // and nothing is scaled.
    const std::int32_t scaled = TagWhole(kUseShopFactor);
    if (index < scaled && entry.IsItem()) return ItemOrBonus(entry.Item()->WithFactor(factor), std::nullopt);
    return entry;
}

std::string ShopLot::TagValue(std::string_view tag) const { return tags ? tags->Get(tag) : std::string(); }

bool ShopLot::HasTag(std::string_view tag) const { return tags && tags->Has(tag); }

std::int32_t ShopLot::TagWhole(std::string_view tag) const { return BrisenKovald::Protocol::SaturatingWhole<std::int32_t>(TagNum(tag)); }

std::int32_t ShopLot::TagNearest(std::string_view tag) const {
    return BrisenKovald::Protocol::SaturatingNearestEven<std::int32_t>(TagNum(tag));
}

float ShopLot::TagNum(std::string_view tag) const {
    if (!tags) return 0;
    return static_cast<float>(BrisenKovald::Protocol::ShopTags::TryParseNumber(tags->Get(tag)).value_or(0.0));
}

void ShopLot::Update(const Payments::ProductData& product) {
    title = product.productName;
    // A product without a receipt clears the one kept from an earlier call.
    receipt = product.hasReceipt ? product.receipt : std::string();
    inAppPriceString = product.originalLocalPrice;
    inAppPrice = product.originalMicroPrice;
    description = product.productDesc;
}

std::string ShopLot::ToString() const {
    return Engine::Format("Id:'{0}' Group:'{1}' Price:'{2}'/{3} Title:'{4}'", internalId, groupId, inAppPriceString,
                          inGamePrice.ToString(), title);
}

}  // namespace Varko::Shop::Catalog
