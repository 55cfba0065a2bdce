/*
 * Reads a personal event straight from its item: the bit, the plain numbers and the named numbers.
 * Nothing is cached, so each getter reflects the item at the time of the call. OnUpdate builds its
 * log line from the same getters before passing the update on to the base class.
 */
#include "challenges/personalevents/PersonalEventAspect.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::PersonalEvents {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemUnit;

const std::string& PersonalEventAspect::Style() const { return Item().Name(); }

Enums::BanditSlot PersonalEventAspect::CollectedItem() const { return static_cast<Enums::BanditSlot>(Item().Num1()); }

bool PersonalEventAspect::CanGetPrize() const { return Item().Bit(); }

std::int64_t PersonalEventAspect::NextLevelScores() const { return Item().Num4(); }

// With num3 at 7 and num4 at 10 this gives 7 while the bit is clear and 10 once it is set.
std::int64_t PersonalEventAspect::Scores() const { return Item().Bit() ? Item().Num4() : Item().Num3(); }

ItemUnit PersonalEventAspect::NextPrize() const {
    return ItemUnit::FromPackedType(Item().GetNum("type", 0), Item().GetNum("num", 0));
}

std::optional<ItemUnit> PersonalEventAspect::LastPrizeOrNull() const {
    const std::int32_t type = Item().GetNum("typeMax", 0);
    // A missing "typeMax" reads as 0 through the default, so it also means no final prize.
    if (type == 0) return std::nullopt;
    return ItemUnit::FromPackedType(type, Item().GetNum("numMax", 0));
}

std::optional<Client::AspectGameTime> PersonalEventAspect::TimeOrNull() const {
    // A missing "duration" likewise makes the event untimed, whatever "timeTo" holds.
    const std::int64_t duration = Item().GetLong("duration", 0);
    if (duration == 0) return std::nullopt;
    return Client::AspectGameTime(Item().GetLong("timeTo", 0), duration);
}

void PersonalEventAspect::Collect() { ApplyAction(Enums::ActionChoice::Default); }

void PersonalEventAspect::OnUpdate() {
    std::string line = Engine::Format("PersonalEvent '{0}' [ {1}/{2} of {3} ] Next prize={4}({5})", Item().Name(), Scores(),
                                      Item().Num4(), Enums::ToString(CollectedItem()), NextPrize().ToString(),
                                      CanGetPrize() ? "True" : "False");
    if (const auto last = LastPrizeOrNull()) line += ", Max prize=" + last->ToString();
    if (TimeOrNull()) line += " Time limited";
    Engine::Log::Info(line);
    AspectBase::OnUpdate();
}

}  // namespace Varko::PersonalEvents
