#pragma once

// The shop catalogue's tag grammar and the filing of lots by id, group and store product.
//
// A tag is split at its first ":": key before, value after (which may hold more ":"). A tag
// without ":", or starting with ":", is a key with an empty value. Numbers are invariant
// decimals: digits with at most one ".", no sign, no spaces; anything else reads 0. List values
// join their elements with "|".

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace com::brisenkovald::game::protocol::MsgShop {
class Shop;
class ShopLot;
} // namespace com::brisenkovald::game::protocol::MsgShop

namespace BrisenKovald::Protocol {

namespace MsgShop = com::brisenkovald::game::protocol::MsgShop;

/// The contract-offer tags of a lot of a contract group.
struct ContractLotInfo {
    std::vector<std::string> contractTypes; // "ContractType"
    std::vector<std::string> iconIds;       // "IconId", per contract type
    std::vector<int> factors;               // "Factor", per contract type
    int contractDays = 0;                   // "ContractDays"
    int specialContentLast = 0;             // "SpecialContentLast": the last N entries are the daily reward
};

class ShopTags final {
public:
    ShopTags() = default;
    /// The tags of a lot; a key given twice keeps its first value (with a warning).
    explicit ShopTags(const MsgShop::ShopLot& lot);

    [[nodiscard]] static std::pair<std::string, std::string> Split(std::string_view tag);
    /// The invariant decimal of a value, or nullopt when it does not read.
    [[nodiscard]] static std::optional<double> TryParseNumber(std::string_view value);
    [[nodiscard]] static std::vector<std::string> SplitList(std::string_view value);

    [[nodiscard]] bool Has(std::string_view key) const;
    /// The value of a key, empty when absent.
    [[nodiscard]] std::string Get(std::string_view key) const;
    /// The value as a number, 0 when absent or unreadable.
    [[nodiscard]] double GetNumber(std::string_view key) const;

    /// Entries in the main part of a lot of contentCount entries: "MainPartLength" rounded up,
    /// 0 or absent meaning all, never more than contentCount.
    [[nodiscard]] int MainPartLength(int contentCount) const;
    /// Leading entries multiplied by the shop factor: the whole part of "UseShopFactor".
    [[nodiscard]] int UseShopFactorCount() const;
    /// "PrizePercent", 100 when absent or unreadable.
    [[nodiscard]] int PrizePercent() const;
    /// The whole part of "More" / "Off" when above 0, else 0 (no badge).
    [[nodiscard]] int MorePercent() const;
    [[nodiscard]] int OffPercent() const;

    /// The contract tags; false (with a warning) when "ContractDays" or "SpecialContentLast" is
    /// missing or not a non-negative integer, or a "Factor" element is not one: such a lot cannot
    /// be read as a contract lot.
    [[nodiscard]] bool TryReadContract(ContractLotInfo& info) const;
    /// Digits only, within int range.
    [[nodiscard]] static std::optional<int> TryParseInteger(std::string_view value);

private:
    [[nodiscard]] int WholePart(std::string_view key) const;
    std::map<std::string, std::string, std::less<>> m_tags;
};

/// A catalogue filed from one MsgShop.Shop: lot indexes by id (duplicates dropped, the first
/// stays), by group (in message order) and by store product id (non-empty only).
struct ShopCatalogIndex {
    std::vector<const MsgShop::ShopLot*> lots;
    std::map<std::string, std::size_t, std::less<>> byId;
    std::map<std::string, std::vector<std::size_t>, std::less<>> byGroup;
    std::map<std::string, std::vector<std::size_t>, std::less<>> byStoreLotId;

    /// The shop must outlive the index: the lots are pointers into it.
    [[nodiscard]] static ShopCatalogIndex File(const MsgShop::Shop& shop);
    [[nodiscard]] const MsgShop::ShopLot* FindOrNull(std::string_view id) const;
    /// Sold in game: an in-game price with non-zero type and amount.
    [[nodiscard]] static bool IsSoldInGame(const MsgShop::ShopLot& lot);
};

} // namespace BrisenKovald::Protocol
