#pragma once
// The client's copy of what the server sells, indexed by lot id, group and store product.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shop/catalog/ShopLot.h"

namespace Varko::Shop::Catalog {

/// The lots of one catalogue message, filed three ways (the same lot objects): by internal id,
/// by group (in the order added) and by store product id (non-empty ids only, in the order
/// added). The first lot with an id wins. A caller that kept a lot from an earlier catalogue
/// keeps that object; a look-up gives the current one.
///
/// Promos redirect a group to another for a while (group replacements), keyed by the promo's
/// owner id; replacements survive `ClearAll` and go with `Reset`. Main thread only.
class ShopCatalog final {
public:
    struct GroupReplacement {
        std::string OldGroup;
        std::string NewGroup;
        /// Empty: the replacement applies to untyped look-ups only.
        std::vector<std::int32_t> AffectedTypes;
        std::int32_t OwnerId = 0;
    };
    using LotList = std::vector<ShopLotPtr>;
    /// Store product id to the store's data, or none when the store lacks it.
    using ProductLookup = std::function<std::optional<Payments::ProductData>(const std::string&)>;

    ShopCatalog();
    ~ShopCatalog();
    ShopCatalog(const ShopCatalog&) = delete;
    ShopCatalog& operator=(const ShopCatalog&) = delete;

    [[nodiscard]] std::size_t NumShopLots() const { return index.size(); }
    /// Every lot, in the order added.
    [[nodiscard]] const LotList& ShopLots() const { return lots; }
    /// Every store product id present, in first-seen order.
    [[nodiscard]] std::vector<std::string> StoreLotKeys() const;

    /// None for an empty or unknown id.
    [[nodiscard]] ShopLotPtr GetLotOrNull(std::string_view lotId) const;
    bool TryGetLot(std::string_view lotId, ShopLotPtr& lot) const;
    /// The group's live list (read-only to callers); none for an empty or unknown id. No
    /// replacement is applied.
    [[nodiscard]] const LotList* GetGroupOrNull(std::string_view groupId) const;
    /// `TryReplaceGroup` first, then the look-up above.
    [[nodiscard]] const LotList* GetGroupOrNull(std::string_view groupId, std::optional<std::int32_t> affectedItemType) const;
    bool TryGetGroupLots(std::string_view groupId, const LotList*& groupLots) const;
    bool TryGetLotsByStoreLotId(std::string_view storeLotId, const LotList*& productLots) const;

    /// Nothing when the id is already indexed.
    void AddLot(ShopLotPtr lot);
    void RemoveLot(const ShopLotPtr& lot);
    /// Merges the store's data into the lots of every product it knows, then removes those of
    /// them that are sold neither in game nor through the store. Lots of products the store
    /// lacks stay as they are.
    void UpdateWithStore(const ProductLookup& lookup);
    /// Empties the indexes, keeps the replacements.
    void ClearAll();
    /// Drops the replacements, then `ClearAll`. Each dropped owner may still unregister once
    /// without an error (a restart resets before the promos hear of their removal).
    void Reset();

    /// Appends the record, or overwrites the owner's earlier one in place (logged as an error).
    void RegisterGroupReplacement(std::string oldGroup, std::string newGroup, std::vector<std::int32_t> affectedTypes,
                                  std::int32_t ownerId);
    /// Removes the owner's record whatever its old group; an unknown owner is logged as an error.
    void UnregisterGroupReplacement(std::string_view oldGroup, std::int32_t ownerId);
    /// The new group of the first replacement of `groupId` that applies to the look-up, else
    /// `groupId`.
    [[nodiscard]] std::string TryReplaceGroup(std::string_view groupId, std::optional<std::int32_t> affectedItemType) const;
    [[nodiscard]] const std::vector<GroupReplacement>& GroupReplacements() const { return groupReplacements; }

    /// One line per lot, its text form.
    void PrintProductsToLog() const;

private:
    static void Erase(std::map<std::string, LotList, std::less<>>& map, const std::string& key, const ShopLot* lot);

    std::map<std::string, ShopLotPtr, std::less<>> index;
    std::map<std::string, LotList, std::less<>> groups;
    std::map<std::string, LotList, std::less<>> storeIndex;
    std::vector<GroupReplacement> groupReplacements;
    /// Owners whose replacement `Reset` dropped and who have not unregistered or registered since.
    std::set<std::int32_t> droppedOwners;
    /// Insertion order of `index`, and of the store ids, for the readers that list them.
    LotList lots;
    std::vector<std::string> storeKeys;
};

}  // namespace Varko::Shop::Catalog
