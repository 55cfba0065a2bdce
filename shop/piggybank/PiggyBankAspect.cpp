/*
 * Reads the piggy bank's state from its item and sends the collect action. Most getters read the
 * item on each call, but the timer id is fixed at creation and the rewards are cached until the
 * next update.
 */
#include "shop/piggybank/PiggyBankAspect.h"

#include "core/timers/AspectTime.h"
#include "server/items/Item.h"
#include "shop/catalog/ShopCatalog.h"

namespace Varko::PiggyBank {

bool PiggyBankAspect::CanCollect() const { return Item().Bit(); }

bool PiggyBankAspect::BankIsFull() const { return Item().DescBool("claim"); }

const std::vector<BrisenKovald::Server::ItemOrBonus>& PiggyBankAspect::Bank() { return rewardCache.Rewards(Item().GetNums(), 0, 0); }

std::int32_t PiggyBankAspect::CurrentStage() const { return Item().Num1(); }

// The stage selects the text entry that names the shop group; a missing entry gives an empty name.
std::string PiggyBankAspect::LotGroup() const { return Item().DescStringOrNull("text", CurrentStage()).value_or(std::string()); }

std::shared_ptr<const Client::AspectTime> PiggyBankAspect::WaitTime() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

Shop::Catalog::ShopLotPtr PiggyBankAspect::GetShopLotOrNull(const Shop::Catalog::ShopCatalog& catalog) const {
    const auto* lots = catalog.GetGroupOrNull(LotGroup(), static_cast<std::int32_t>(Item().Type()));
    return lots != nullptr && !lots->empty() ? lots->front() : nullptr;
}

void PiggyBankAspect::Collect() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

void PiggyBankAspect::OnCreate() {
    // Set before the base call so that code it triggers can use the id; item 42 gives
    // "PiggyBank_42".
    timerId = "PiggyBank_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

void PiggyBankAspect::OnUpdate() {
    // Dropped first, so that a Bank call during the base update reads the new rewards.
    rewardCache.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::PiggyBank
