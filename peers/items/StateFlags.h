#pragma once
// The descriptor flags the server chooses from an item's state, as the loopback peers send them.

#include <cstdint>

namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptor;
}

namespace BrisenKovald::Peers {

/// The peers' numbering of item states: one bit per flag, so every combination has its state.
/// (The real server has its own numbers; the client never reads them, only the flags.)
struct StateFlags {
    bool disabled = false;  ///< locked
    bool claim = false;     ///< a reward or gift waits
    bool mark = false;      ///< damaged
    bool active = false;    ///< completed, or running

    [[nodiscard]] constexpr std::int32_t State() const {
        return (disabled ? 1 : 0) | (claim ? 2 : 0) | (mark ? 4 : 0) | (active ? 8 : 0);
    }

    /// Adds the four chooser fields "disabled", "claim", "mark", "active" to a descriptor: each
    /// is true exactly in the states that have its bit.
    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor& desc);
};

}  // namespace BrisenKovald::Peers
