#pragma once
// The client mirror of the time bonus that may ride on a personal event.

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/timers/AspectTime.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::PersonalEvents {

class PersonalEventTimeBonusAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(PersonalEventTimeBonusAspect, personalEventTimeBonus)

public:
    /// The time bonus's prize (`num1`, packed; empty when 0).
    [[nodiscard]] BrisenKovald::Server::ItemOrBonus NextPrize() const;
    /// Its end ("timeTo", "duration"); an end of 0 means not started.
    [[nodiscard]] Client::AspectGameTime Time() const;

    /// Logs the prize, then tells the actor.
    void OnUpdate() override;
};

}  // namespace Varko::PersonalEvents
