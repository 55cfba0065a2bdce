/*
 * Reads one running shield's location, length and end from its item on each call; only the timer
 * key is kept, built once at creation.
 */
#include "locations/model/LocationShieldAspect.h"

#include "core/timers/AspectTime.h"
#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Locations {

std::int32_t LocationShieldAspect::LocationId() const { return Item().Num1(); }
std::int64_t LocationShieldAspect::DurationSec() const { return Item().GetLong("duration", 0) / 1000; }

std::shared_ptr<const Client::AspectTime> LocationShieldAspect::Timer() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

void LocationShieldAspect::OnCreate() {
    Engine::Log::Info("[LocationShieldAspect] [OnCreate]");
    // Set before the base call, so whatever that call triggers already finds the key.
    timerId = "TimerBonus_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

}  // namespace Varko::Locations
