/*
 * Files each lot in an id index, a group map, a store product map and an ordered list, all sharing
 * the same lot object. AddLot and RemoveLot change these together, so every look-up gives a
 * consistent answer. UpdateWithStore merges store data and removes lots through RemoveLot. Group
 * replacements are kept apart from the lots and matter only to look-ups that pass through
 * TryReplaceGroup.
 */
#include "shop/catalog/ShopCatalog.h"

#include <algorithm>

#include "engine/Log.h"
#include "services/payments/ProductData.h"

namespace Varko::Shop::Catalog {

ShopCatalog::ShopCatalog() = default;
ShopCatalog::~ShopCatalog() = default;

std::vector<std::string> ShopCatalog::StoreLotKeys() const { return storeKeys; }

ShopLotPtr ShopCatalog::GetLotOrNull(std::string_view lotId) const {
    if (lotId.empty()) return nullptr;
    const auto found = index.find(lotId);
    return found != index.end() ? found->second : nullptr;
}

bool ShopCatalog::TryGetLot(std::string_view lotId, ShopLotPtr& lot) const {
    lot = GetLotOrNull(lotId);
    return lot != nullptr;
}

// The pointer leads into the map itself. It stays valid while other groups come and go, but not
// after the group's last lot is removed or the catalogue is cleared, so it should not be kept.
const ShopCatalog::LotList* ShopCatalog::GetGroupOrNull(std::string_view groupId) const {
    if (groupId.empty()) return nullptr;
    const auto found = groups.find(groupId);
    return found != groups.end() ? &found->second : nullptr;
}

const ShopCatalog::LotList* ShopCatalog::GetGroupOrNull(std::string_view groupId,
                                                        std::optional<std::int32_t> affectedItemType) const {
    return GetGroupOrNull(TryReplaceGroup(groupId, affectedItemType));
}

bool ShopCatalog::TryGetGroupLots(std::string_view groupId, const LotList*& groupLots) const {
    groupLots = GetGroupOrNull(groupId);
    return groupLots != nullptr;
}

bool ShopCatalog::TryGetLotsByStoreLotId(std::string_view storeLotId, const LotList*& productLots) const {
    productLots = nullptr;
    if (storeLotId.empty()) return false;
    const auto found = storeIndex.find(storeLotId);
    if (found == storeIndex.end()) return false;
    productLots = &found->second;
    return true;
}

void ShopCatalog::AddLot(ShopLotPtr lot) {
    // The check comes before any container is touched, so a duplicate id leaves all of them
    // unchanged.
    if (!lot || index.contains(lot->InternalId())) return;
    index.emplace(lot->InternalId(), lot);
    groups[lot->GroupId()].push_back(lot);
    if (!lot->StoreLotId().empty()) {
        // Several lots may share a store product. The added flag is true for the first one only,
        // which lists each product id once in storeKeys.
        auto [product, added] = storeIndex.try_emplace(lot->StoreLotId());
        if (added) storeKeys.push_back(lot->StoreLotId());
        product->second.push_back(lot);
    }
    lots.push_back(std::move(lot));
}

void ShopCatalog::Erase(std::map<std::string, LotList, std::less<>>& map, const std::string& key, const ShopLot* lot) {
    const auto found = map.find(key);
    if (found == map.end()) return;
    std::erase_if(found->second, [lot](const ShopLotPtr& entry) { return entry.get() == lot; });
    // A key goes with its last lot, so look-ups answer none instead of an empty list. RemoveLot
    // also relies on this to tell when a store id is no longer used.
    if (found->second.empty()) map.erase(found);
}

void ShopCatalog::RemoveLot(const ShopLotPtr& lot) {
    if (!lot) return;
    const auto found = index.find(lot->InternalId());
    // Compares the objects, not just the ids: a lot kept from an earlier catalogue does not remove
    // the current lot that has the same id.
    if (found == index.end() || found->second != lot) return;
    const ShopLotPtr keep = lot;  // the caller's reference may be one of the entries erased below
    index.erase(found);
    std::erase(lots, keep);
    Erase(groups, keep->GroupId(), keep.get());
    if (!keep->StoreLotId().empty()) {
        Erase(storeIndex, keep->StoreLotId(), keep.get());
        if (!storeIndex.contains(keep->StoreLotId())) std::erase(storeKeys, keep->StoreLotId());
    }
}

void ShopCatalog::UpdateWithStore(const ProductLookup& lookup) {
    if (!lookup) return;
    // Removal waits until the loops are done, because RemoveLot erases from the very map and lists
    // they walk through.
    LotList unsold;
    for (const auto& [productId, productLots] : storeIndex) {
        const std::optional<Payments::ProductData> product = lookup(productId);
        if (!product) continue;
        for (const ShopLotPtr& lot : productLots) {
            lot->Update(*product);
            if (!lot->InGame() && !lot->InApp()) unsold.push_back(lot);
        }
    }
    for (const ShopLotPtr& lot : unsold) RemoveLot(lot);
}

void ShopCatalog::ClearAll() {
    groups.clear();
    index.clear();
    storeIndex.clear();
    lots.clear();
    storeKeys.clear();
}

void ShopCatalog::Reset() {
    // A restart resets the shop before the disconnect's item removals reach the promos; their
    // owners then unregister what this dropped, which is expected.
    for (const auto& replacement : groupReplacements) droppedOwners.insert(replacement.OwnerId);
    groupReplacements.clear();
    ClearAll();
}

void ShopCatalog::RegisterGroupReplacement(std::string oldGroup, std::string newGroup,
                                           std::vector<std::int32_t> affectedTypes, std::int32_t ownerId) {
    GroupReplacement record{std::move(oldGroup), std::move(newGroup), std::move(affectedTypes), ownerId};
    // Registering again ends the one silent unregister that Reset granted, so the owner is back
    // under the normal rules.
    droppedOwners.erase(ownerId);
    for (auto& existing : groupReplacements) {
        if (existing.OwnerId == ownerId) {
            // Overwriting in place keeps the record's position, which counts because
            // TryReplaceGroup takes the first match.
            existing = std::move(record);
            Engine::Log::ErrorF("[ShopCatalog][RegisterGroupReplacement] Replacement for ownerId {0} has been already registerd",
                                ownerId);
            return;
        }
    }
    groupReplacements.push_back(std::move(record));
}

void ShopCatalog::UnregisterGroupReplacement(std::string_view oldGroup, std::int32_t ownerId) {
    const auto found = std::find_if(groupReplacements.begin(), groupReplacements.end(),
                                    [ownerId](const GroupReplacement& r) { return r.OwnerId == ownerId; });
    if (found == groupReplacements.end()) {
        // Erasing the id uses up the allowance, so a second unregister by the same owner is logged
        // as an error.
        if (droppedOwners.erase(ownerId) > 0) return;
        Engine::Log::ErrorF("[ShopCatalog][UnregisterGroupReplacement] Unexpected owner id {0} for group {1}", ownerId,
                            std::string(oldGroup));
        return;
    }
    groupReplacements.erase(found);
}

// A replacement of A by B for type 5 turns A with type 5 into B, while A with type 7 or without a
// type stays A. The result is not looked up again, so a further replacement of B by C has no
// effect here.
std::string ShopCatalog::TryReplaceGroup(std::string_view groupId, std::optional<std::int32_t> affectedItemType) const {
    for (const auto& replacement : groupReplacements) {
        if (replacement.OldGroup != groupId) continue;
        const bool applies = affectedItemType
                                 ? std::find(replacement.AffectedTypes.begin(), replacement.AffectedTypes.end(),
                                             *affectedItemType) != replacement.AffectedTypes.end()
                                 : replacement.AffectedTypes.empty();
        if (applies) return replacement.NewGroup;
    }
    return std::string(groupId);
}

void ShopCatalog::PrintProductsToLog() const {
    for (const ShopLotPtr& lot : lots) Engine::Log::Info(lot->ToString());
}

}  // namespace Varko::Shop::Catalog
