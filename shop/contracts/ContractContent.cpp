/*
 * Keeps the lot list of one contract in step with its item and the shop catalogue. Changes only
 * set a dirty flag and raise UpdateEvent; the list itself is built in GetLots, on demand.
 * BuildLots picks the group's lots whose tags name the contract and reads that contract's share of
 * each tag. Dispose cuts the links to item, shop and subscribers.
 */
#include "shop/contracts/ContractContent.h"

#include <climits>

#include "engine/Log.h"
#include "server/items/Item.h"
#include "shop/catalog/ShopController.h"
#include "shop/catalog/TagInteger.h"
#include "shop/contracts/ContractOfferAspect.h"
#include "server/protocol/ShopTags.h"

namespace Varko::ContractOffers {

namespace {

using BrisenKovald::Protocol::ShopTags;
using Shop::Catalog::ReadTagInteger;

// One shared list, so clearing twice yields the same pointer and a view comparing by identity sees
// no change.
const ContractLots& NoLots() {
    static const ContractLots none = std::make_shared<const std::vector<ContractLot>>();
    return none;
}

/// The piece at `index`, or an empty text.
std::string PieceAt(const std::vector<std::string>& pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : std::string();
}

}  // namespace

ContractContent::ContractContent(Shop::ShopController* shop, ContractOfferAspect* aspect)
    : lots(NoLots()), shop(shop), aspect(aspect) {
    // The callback captures this, so it must be removed before the object goes: by Dispose, or by
    // the destructor if shop is still set.
    if (shop != nullptr) shop->SubscribeCatalogUpdate(this, [this] { OnShopCatalogUpdated(); });
}

ContractContent::~ContractContent() {
    if (shop != nullptr) shop->UnsubscribeCatalogUpdate(this);
}

const std::shared_ptr<ContractContent>& ContractContent::Empty() {
    static const std::shared_ptr<ContractContent> empty = std::make_shared<ContractContent>(nullptr, nullptr);
    return empty;
}

std::int32_t ContractContent::Id() const { return aspect != nullptr && aspect->IsBound() ? aspect->Item().Id() : INT_MIN; }

bool ContractContent::CanBuy() const { return aspect != nullptr && aspect->CanBuy(); }

bool ContractContent::CanClaim() const { return aspect != nullptr && aspect->CanClaim(); }

const std::vector<BrisenKovald::Server::ItemOrBonus>& ContractContent::Rewards() const {
    return aspect != nullptr ? aspect->Rewards() : BrisenKovald::Server::ItemOrBonus::EMPTY_LIST();
}

// The argument is only read; the aspect kept from construction is not replaced.
void ContractContent::OnUpdateAspect(ContractOfferAspect* updated) {
    if (updated == nullptr) return;
    const std::string group = updated->Group().value_or(std::string());
    if (group == lotGroup && updated->Contract() == contract) return;
    lotGroup = group;
    contract = updated->Contract();
    dirty = true;
    UpdateEvent.Invoke(*this);
}

void ContractContent::OnShopCatalogUpdated() {
    // Set before the event, or a subscriber calling GetLots inside it would get the list built
    // from the former catalogue.
    dirty = true;
    UpdateEvent.Invoke(*this);
}

ContractLots ContractContent::GetLots() {
    if (dirty && !lotGroup.empty() && !contract.empty()) {
        // Every rebuild makes a new list, even with equal lots, so views that compare pointers
        // notice it.
        lots = std::make_shared<const std::vector<ContractLot>>(BuildLots());
        dirty = false;
    }
    return lots;
}

std::vector<ContractLot> ContractContent::BuildLots() const {
    std::vector<ContractLot> built;
    if (shop == nullptr) return built;
    std::optional<std::int32_t> itemType;
    if (aspect != nullptr && aspect->IsBound()) itemType = static_cast<std::int32_t>(aspect->Item().Type());
    const auto* group = shop->Catalog().GetGroupOrNull(lotGroup, itemType);
    if (group == nullptr) return built;
    for (const Shop::Catalog::ShopLotPtr& lot : *group) {
        if (!lot) continue;
        const std::vector<std::string> types = ShopTags::SplitList(lot->TagValue("ContractType"));
        // The contract's position in "ContractType" also selects its piece of "IconId" and
        // "Factor": for a contract listed second, index is 1 and the second icon and factor apply.
        std::size_t index = 0;
        while (index < types.size() && types[index] != contract) ++index;
        if (index == types.size()) continue;
        const std::vector<std::string> icons = ShopTags::SplitList(lot->TagValue("IconId"));
        std::string icon = PieceAt(icons, index);
        if (icon.empty()) icon = icons.back();
        if (icon.empty()) icon = built.empty() ? "energy0" : "energy1";
        const std::string factorPiece = PieceAt(ShopTags::SplitList(lot->TagValue("Factor")), index);
        // The defaults depend on lots accepted so far, not on the place in the group: the first
        // accepted lot gets 2, later ones 4. A piece that is present but unreadable gives no
        // default and drops the lot.
        const std::optional<std::int32_t> factor =
            factorPiece.empty() ? std::optional<std::int32_t>(built.empty() ? 2 : 4) : ReadTagInteger(factorPiece);
        const std::optional<std::int32_t> days = ReadTagInteger(lot->TagValue("ContractDays"));
        const std::optional<std::int32_t> last = ReadTagInteger(lot->TagValue("SpecialContentLast"));
        // Tests whether the numbers were read, not their value, so 0 is accepted. "ContractDays"
        // and "SpecialContentLast" have no default, so a lot lacking either is skipped.
        if (!factor || !days || !last) {
            Engine::Log::WarningF("[ContractContent] [UpdateLotsOp] Lot '{0}' skipped: its contract numbers do not read",
                                  lot->InternalId());
            continue;
        }
        built.emplace_back(lot, *days, *last, *factor, std::move(icon));
    }
    return built;
}

bool ContractContent::Claim() {
    if (aspect == nullptr || !aspect->CanClaim()) return false;
    aspect->Claim();
    return true;
}

void ContractContent::Clear() {
    lotGroup.clear();
    contract.clear();
    lots = NoLots();
    dirty = true;
    UpdateEvent.Invoke(*this);
}

void ContractContent::Dispose() {
    // Set before Clear raises the event, so subscribers already see IsValid as false. They are
    // dropped last, or they would miss that final call.
    disposed = true;
    Clear();
    // The item goes away with its aspect right after this.
    aspect = nullptr;
    if (shop != nullptr) shop->UnsubscribeCatalogUpdate(this);
    shop = nullptr;
    UpdateEvent.Clear();
}

}  // namespace Varko::ContractOffers
