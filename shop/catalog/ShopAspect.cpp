/*
 * Turns the shop item's number list into a map of percents, cached until the next update, and
 * sends purchases as item actions that differ in choice and name.
 */
#include "shop/catalog/ShopAspect.h"

#include "engine/Log.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"

namespace Varko::Shop::Client {

// The reader captures this, so the aspect has to stay at one address while the cache lives.
ShopAspect::ShopAspect() : percents([this](const BrisenKovald::Server::Item& item) { return ReadPercents(item); }) {}

// An item is dispatched as a creation and an update in one frame, and the server resends it
// unchanged: a list is complained about once.
ShopAspect::Percents ShopAspect::ReadPercents(const BrisenKovald::Server::Item& item) {
    Percents pairs;
    const auto& nums = item.GetNums();
    const std::vector<std::int32_t> list(nums.begin(), nums.end());
    const bool warn = list != warnedNums;
    bool faulty = false;
    const int count = nums.size();
    if (count % 2 != 0) {
        faulty = true;
        if (warn) Engine::Log::WarningF("[ShopAspect] Item #{0} lists {1} numbers, not pairs: the last is ignored", item.Id(), count);
    }
    // Stops before an unpaired last value: with 5 numbers it reads the pairs at 0 and 2 and leaves
    // index 4.
    for (int i = 0; i + 1 < count; i += 2) {
        if (!pairs.emplace(nums.Get(i), nums.Get(i + 1)).second) {
            faulty = true;
            if (warn) {
                Engine::Log::WarningF("[ShopAspect] Item #{0} repeats group type {1}: the first percent is kept", item.Id(),
                                      nums.Get(i));
            }
        }
    }
    // Only faulty lists are remembered, so a good list in between does not make the same faulty
    // one warn again.
    if (faulty) warnedNums = list;
    return pairs;
}


const ShopAspect::Percents& ShopAspect::GetPercentsMap() { return percents.Get(Item()); }

std::int32_t ShopAspect::GetPercents(std::int32_t groupType) {
    const Percents& pairs = GetPercentsMap();
    const auto found = pairs.find(groupType);
    return found != pairs.end() ? found->second : 0;
}

// Dividing by 100.0 keeps the fraction: 25 percent gives 1.25, where integer division would give
// 1.0.
double ShopAspect::GetGroupFactor(std::int32_t groupType) { return GetPercents(groupType) / 100.0 + 1.0; }

void ShopAspect::InGamePurchase(const std::string& lotId) {
    ApplyAction(BrisenKovald::Server::ActionArgs().WithChoice(BrisenKovald::Enums::ActionChoice::Activate).WithName(lotId));
}

void ShopAspect::InAppPaymentStart(const std::string& lotId) {
    ApplyAction(
        BrisenKovald::Server::ActionArgs().WithChoice(BrisenKovald::Enums::ActionChoice::BuyAndActivate).WithName(lotId));
}

void ShopAspect::InAppPaymentCancel(const std::string& storeLotId) {
    ApplyAction(
        BrisenKovald::Server::ActionArgs().WithChoice(BrisenKovald::Enums::ActionChoice::MarkRead).WithName(storeLotId));
}

void ShopAspect::OnUpdate() {
    // Dropped before the base call, so that anything the call reaches reads percents from the new
    // list.
    percents.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::Shop::Client
