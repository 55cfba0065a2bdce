/*
 * Relays the building manager's update event without its argument and passes on its card total,
 * staying subscribed from construction to destruction.
 */
#include "locations/model/FieldItemCards.h"

#include "locations/model/FieldItemManager.h"

namespace Varko::Locations {

FieldItemCards::FieldItemCards(FieldItemManager& manager) : manager(manager) {
    subscription = manager.FieldItemUpdate.Subscribe([this](FieldItemAspect*) { FieldItemUpdate.Invoke(); });
}

// The handler captures this object, so the subscription must end before the object does.
FieldItemCards::~FieldItemCards() { manager.FieldItemUpdate.Unsubscribe(subscription); }

std::int64_t FieldItemCards::GetNumberOfAllCards() const { return manager.GetNumberOfAllCards(); }

}  // namespace Varko::Locations
