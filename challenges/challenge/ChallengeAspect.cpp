/*
 * Reads one challenge's values straight from its server item and turns its raw clock numbers into
 * time objects. Nothing is cached, so a getter called after an item update returns the new value,
 * while a time object made earlier keeps the old one. Archive only sends an action.
 */
#include "challenges/challenge/ChallengeAspect.h"

#include "core/features/IShopCatalog.h"
#include "core/timers/AspectTime.h"
#include "server/items/Item.h"

namespace Varko::Challenge {

namespace Enums = BrisenKovald::Enums;

Features::ChallengeId ChallengeAspect::ChallengeId() const { return Features::ChallengeId(Item().GetNum("cid", 0)); }

const std::string& ChallengeAspect::Style() const { return Item().Name(); }

bool ChallengeAspect::Active() const { return Item().DescBool("active"); }

bool ChallengeAspect::Disabled() const { return Item().DescBool("disabled"); }

std::shared_ptr<const Client::AspectTime> ChallengeAspect::Timer() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

std::shared_ptr<const Client::AspectTime> ChallengeAspect::IdleTime() const {
    // Widened to 64 bits before the seconds become milliseconds: 1,700,000,000 s is
    // 1,700,000,000,000 ms, far beyond 32 bits.
    return std::make_shared<Client::AspectSystemTime>(std::int64_t(Item().GetNum("activity", 0)) * 1000, 0);
}

const Features::IShopLot* ChallengeAspect::GetBattlePassLotOrNull(const Features::IShopCatalog& catalog) const {
    const auto group = Item().DescStringOrNull("group");
    if (!group) return nullptr;
    const auto* lots = catalog.GetGroupOrNull(*group, Item().Type());
    if (lots == nullptr) return nullptr;
    const char* tag = Enums::NameOrNull(Enums::SpecialTag::ChallengeId);
    for (const Features::IShopLot* lot : *lots) {
        // Compared with the unmapped item name, not with a replacement style from the client
        // configuration.
        if (lot != nullptr && lot->TagValue(tag) == Style()) return lot;
    }
    return nullptr;
}

void ChallengeAspect::Archive() { ApplyAction(Enums::ActionChoice::MarkRead); }

}  // namespace Varko::Challenge
