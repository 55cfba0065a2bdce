/*
 * Reads an offer's kind, tier, lot group, style and times from its item on each call. The timer id
 * alone is stored, built from the item id at creation, and the badge and the window follow the
 * countdown through it.
 */
#include "shop/offers/ContextOfferAspect.h"

#include "core/timers/AspectTime.h"
#include "engine/Log.h"
#include "server/items/Item.h"
#include "shop/catalog/ShopCatalog.h"

namespace Varko::ContextualOffers {

BrisenKovald::Enums::SpecialTag ContextOfferAspect::Type() const {
    return static_cast<BrisenKovald::Enums::SpecialTag>(Item().Num1());
}

std::int32_t ContextOfferAspect::Tier() const { return Item().Num2(); }

std::string ContextOfferAspect::LotGroup() const { return Item().DescStringOrNull("text", Tier()).value_or(std::string()); }

std::string ContextOfferAspect::Style() const { return Item().DescResourceOrNull("style").value_or(std::string()); }

std::int64_t ContextOfferAspect::TimeTo() const { return Item().GetLong("timeTo", 0); }

// Builds a new timer object on each call; a missing end or duration counts as 0.
std::shared_ptr<const Client::AspectTime> ContextOfferAspect::Timer() const {
    return std::make_shared<Client::AspectGameTime>(TimeTo(), Item().GetLong("duration", 0));
}

Shop::Catalog::ShopLotPtr ContextOfferAspect::GetShopLotOrNull(const Shop::Catalog::ShopCatalog& catalog) const {
    const auto* lots = catalog.GetGroupOrNull(LotGroup(), static_cast<std::int32_t>(Item().Type()));
    if (lots == nullptr || lots->empty()) return nullptr;
    const auto count = static_cast<std::int64_t>(lots->size());
    // The first remainder can be negative, so the count is added and the remainder taken again:
    // seed -7 with 3 lots gives -1, then 2, then index 2. The same seed and group size give the
    // same index each time.
    const std::int64_t index = ((static_cast<std::int64_t>(Item().Seed()) % count) + count) % count;
    return (*lots)[static_cast<std::size_t>(index)];
}

void ContextOfferAspect::OnCreate() {
    Engine::Log::InfoF("Create context offer {0}#{1} '{2}'", BrisenKovald::Enums::ToString(Type()), Item().Id(), Style());
    timerId = "ContextualOffer_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

void ContextOfferAspect::OnRemove() {
    Engine::Log::InfoF("Remove context offer {0}#{1} '{2}'", BrisenKovald::Enums::ToString(Type()), Item().Id(), Style());
    AspectBase::OnRemove();
}

}  // namespace Varko::ContextualOffers
