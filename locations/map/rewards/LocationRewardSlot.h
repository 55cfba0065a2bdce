#pragma once
// One reward slot of an auto-collect row.

#include "assets/utils/SerializableEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Locations {

/// The slot's view and its three template events; the row raises only `hasBonus`, with whether
/// the slot shows a reward.
class LocationRewardSlot final : public Engine::Component {
public:
    ENGINE_CLONEABLE(LocationRewardSlot)
    void OnCloned(const Engine::CloneMap& map) override { bonus = map.Map(bonus); }

    Engine::Ref<Framework::Inventory::ItemOrBonusView> bonus;
    Util::SerializableEvent<bool> locked{"locked"};
    Util::SerializableEvent<bool> canUpgrade{"canUpgrade"};
    Util::SerializableEvent<bool> hasBonus{"hasBonus"};
};

}  // namespace Varko::Locations
