/*
 * Translates the fields of a bonus item into typed values and follows the item's life with a flag
 * and log lines. Nothing is cached except the timer name, built once on creation, so each getter
 * reflects the item as it is at the call.
 */
#include "slot/bonuses/BonusAspectBase.h"

#include <limits>

#include "core/timers/AspectTime.h"
#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Bonuses {

namespace Enums = BrisenKovald::Enums;

Enums::BonusType BonusAspectBase::BonusType() const { return static_cast<Enums::BonusType>(Item().Num1()); }
bool BonusAspectBase::IsNew() const { return Item().Bit(); }
bool BonusAspectBase::Finished() const { return Item().DescBool("disabled"); }
std::string BonusAspectBase::CustomStyle() const { return Item().DescStringOrNull("style").value_or(std::string()); }

std::int32_t BonusAspectBase::DurationSec() const {
    // The item holds milliseconds: 90500 gives 90. The range is checked on the 64-bit value,
    // because narrowing first would turn a very long duration into an unrelated number.
    const std::int64_t seconds = Item().GetLong("duration", 0) / 1000;
    if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

std::shared_ptr<const Client::AspectTime> BonusAspectBase::Timer() const {
    // Both values are passed on in the item's own unit, without the division made in DurationSec.
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

void BonusAspectBase::MarkRead() { ApplyAction(Enums::ActionChoice::MarkRead); }

void BonusAspectBase::OnCreate() {
    active = true;
    Engine::Log::InfoF("[BonusAspectBase] Create {0} {1}", Enums::ToString(BonusType()), CustomStyle());
    // The timer's name exists before the actor files the aspect.
    timerId = "TimerBonus_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

void BonusAspectBase::OnUpdate() {
    Engine::Log::InfoF("[BonusAspectBase] Update {0} {1}. IsNew={2}, Finished={3}", Enums::ToString(BonusType()),
                       CustomStyle(), IsNew() ? "True" : "False", Finished() ? "True" : "False");
    AspectBase::OnUpdate();
}

void BonusAspectBase::OnRemove() {
    // Cleared before the base class handles the removal, so whatever that calls already sees the
    // bonus as inactive.
    active = false;
    AspectBase::OnRemove();
    Engine::Log::InfoF("[BonusAspectBase] Removed {0} {1}", Enums::ToString(BonusType()), CustomStyle());
}

}  // namespace Varko::Bonuses
