#pragma once

// The buildings of an attacked or raided location (MsgActionShared.AttackInfo / RaidInfo) as
// the attack and raid screens draw them.

#include <cstdint>
#include <vector>

namespace com::brisenkovald::game::protocol::MsgActionShared {
class Location;
} // namespace com::brisenkovald::game::protocol::MsgActionShared

namespace BrisenKovald::Protocol {

struct TargetBuilding {
    int32_t position = 0;   // 1-based building position: the message's 0-based slot + 1
    int32_t level = 0;
    uint32_t decorMask = 0; // SharedConfigReaders::DecorMask of the decoration count
    bool damaged = false;
    bool fadeOut = false;   // true for a raid, false for an attack
    friend bool operator==(const TargetBuilding&, const TargetBuilding&) = default;
};

class ActionTargetReader final {
public:
    ActionTargetReader() = delete;
    /// One description per building, in message order.
    [[nodiscard]] static std::vector<TargetBuilding> ReadBuildings(
        const com::brisenkovald::game::protocol::MsgActionShared::Location& location, bool forRaid);
};

} // namespace BrisenKovald::Protocol
