/*
 * Decodes the time bonus's prize and end from its item on each call, so both follow the item's
 * current values.
 */
#include "challenges/personalevents/PersonalEventTimeBonusAspect.h"

#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::PersonalEvents {

using BrisenKovald::Server::ItemOrBonus;

ItemOrBonus PersonalEventTimeBonusAspect::NextPrize() const {
    const std::int32_t packed = Item().Num1();
    // Zero is caught before unpacking, so callers can test for a missing prize with IsEmpty.
    return packed == 0 ? ItemOrBonus::EMPTY : ItemOrBonus::Unpack(packed);
}

Client::AspectGameTime PersonalEventTimeBonusAspect::Time() const {
    return Client::AspectGameTime(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

void PersonalEventTimeBonusAspect::OnUpdate() {
    Engine::Log::Info("PersonalEventTimeBonus Next prize=" + NextPrize().ToString());
    AspectBase::OnUpdate();
}

}  // namespace Varko::PersonalEvents
