/*
 * Reads a conversion offer's state straight from its server item on each call, so nothing here is
 * cached. The lot is chosen by using the activation count as an index into the group's lots, and
 * the two player responses go back as actions on the item.
 */
#include "shop/offers/ConversionOfferAspect.h"

#include "engine/Log.h"
#include "server/items/Item.h"
#include "shop/catalog/ShopCatalog.h"

namespace Varko::ConversionOffers {

std::int32_t ConversionOfferAspect::Activated() const { return Item().Num1(); }

std::string ConversionOfferAspect::LotGroup() const { return Item().DescStringOrNull("group").value_or(std::string()); }

bool ConversionOfferAspect::Active() const { return Item().DescBool("active"); }

std::string ConversionOfferAspect::Logic() const { return Item().DescStringOrNull("logic").value_or(std::string()); }

Shop::Catalog::ShopLotPtr ConversionOfferAspect::GetProductOrNull(const Shop::Catalog::ShopCatalog& catalog) const {
    const Shop::Catalog::ShopCatalog::LotList* lots = nullptr;
    // The empty check also keeps the modulo below from dividing by zero.
    if (!catalog.TryGetGroupLots(LotGroup(), lots) || lots == nullptr || lots->empty()) return nullptr;
    const auto count = static_cast<std::int64_t>(lots->size());
    // Wraps the count into 0 to count - 1, negatives included. With 3 lots, 7 gives 1, and -1
    // gives -1, then 2 after adding 3.
    const std::int64_t index = ((static_cast<std::int64_t>(Activated()) % count) + count) % count;
    return (*lots)[static_cast<std::size_t>(index)];
}

void ConversionOfferAspect::ManualActivate() { ApplyAction(BrisenKovald::Enums::ActionChoice::Activate); }

void ConversionOfferAspect::Ignore() { ApplyAction(BrisenKovald::Enums::ActionChoice::MarkRead); }

void ConversionOfferAspect::OnCreate() {
    Engine::Log::InfoF("Creating offer {0}. Active = {1}", Logic(), Active() ? "True" : "False");
    AspectBase::OnCreate();
}

void ConversionOfferAspect::OnUpdate() {
    Engine::Log::InfoF("Updating offer {0}. Active = {1}", Logic(), Active() ? "True" : "False");
    AspectBase::OnUpdate();
}

void ConversionOfferAspect::OnRemove() {
    Engine::Log::Info("Removing offer " + Logic());
    AspectBase::OnRemove();
}

}  // namespace Varko::ConversionOffers
