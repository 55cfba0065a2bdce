/*
 * Holds one VIP item, changes it in place and puts a copy into the reply after each change. A
 * log-in builds it from nothing, a grant prolongs it and raises the new flag, and the client's
 * MarkRead lowers that flag. Times count from the game time of the list being filled, so the
 * caller has to set that first.
 */
#include "tools/devserver/DevVip.h"

#include <algorithm>

#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::PremiumFeature;

namespace {

constexpr std::int64_t kDayMs = 86'400'000LL;

std::int64_t Long(const DevVip::Item& item, const char* id) {
    for (const auto& entry : item.long_()) {
        if (entry.id() == id) return entry.value();
    }
    return 0;
}

// The old entries go first: Long returns the first match, so a stale timeTo left in front would
// win.
void SetTimes(DevVip::Item& item, std::int64_t timeTo, std::int64_t duration) {
    item.clear_long_();
    Records::NamedLong(item, "timeTo", timeTo);
    Records::NamedLong(item, "duration", duration);
}

}  // namespace

void DevVip::AddInitialState(ItemList& list) {
    const std::int64_t now = list.game_time();
    item.Clear();
    item.set_id(ItemId);
    item.set_type(static_cast<std::int32_t>(ItemType::bonusPremium));
    item.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BonusType::Premium));
    item.set_num2(static_cast<std::int32_t>(PremiumFeature::EnergyNum) | static_cast<std::int32_t>(PremiumFeature::ShieldsNum) |
                  static_cast<std::int32_t>(PremiumFeature::ActionAd));
    SetTimes(item, now + 7 * kDayMs, 30 * kDayMs);
    *list.add_changed() = item;
}

bool DevVip::Answer(const ApplyAction& action, ItemList& reply) {
    if (action.item() != ItemId || action.choice() != static_cast<std::int32_t>(ActionChoice::MarkRead)) return false;
    item.set_bit(false);
    *reply.add_changed() = item;
    Engine::Log::Info("[DevServer] [Vip] the VIP's activation was announced");
    return true;
}

void DevVip::Grant(std::int64_t days, ItemList& reply) {
    const std::int64_t now = reply.game_time();
    // Days left are kept, and a past or absent end counts from now: with 7 days left, 30 bought
    // days end in 37, and the duration becomes 37 days too.
    const std::int64_t end = std::max(Long(item, "timeTo"), now) + days * kDayMs;
    // A purchase grants what the shared configuration's next features name.
    item.set_num2(static_cast<std::int32_t>(PremiumFeature::EnergyNum) | static_cast<std::int32_t>(PremiumFeature::ShieldsNum) |
                  static_cast<std::int32_t>(PremiumFeature::ActionAd) | static_cast<std::int32_t>(PremiumFeature::CollectAll));
    SetTimes(item, end, end - now);
    item.set_bit(true);
    *reply.add_changed() = item;
    Engine::Log::InfoF("[DevServer] [Vip] VIP for {0} more days: new flag set", days);
}

}  // namespace Varko::DevServer
