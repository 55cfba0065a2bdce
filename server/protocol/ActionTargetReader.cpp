#include "server/protocol/ActionTargetReader.h"

#include "game/action_shared.pb.h"
#include "server/protocol/SharedConfigReaders.h"

namespace BrisenKovald::Protocol {

std::vector<TargetBuilding> ActionTargetReader::ReadBuildings(
    const com::brisenkovald::game::protocol::MsgActionShared::Location& location, bool forRaid) {
    std::vector<TargetBuilding> buildings;
    buildings.reserve(static_cast<std::size_t>(location.item_size()));
    for (const auto& item : location.item()) {
        // A slot of INT32_MAX would overflow the 1-based position; such a slot is off any layout.
        const int32_t position = item.position() < INT32_MAX ? item.position() + 1 : INT32_MAX;
        buildings.push_back({position, item.level(), SharedConfigReaders::DecorMask(item.decoration()),
                             item.damaged(), forRaid});
    }
    return buildings;
}

} // namespace BrisenKovald::Protocol
