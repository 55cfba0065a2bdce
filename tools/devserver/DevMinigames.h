#pragma once
// The dev server's minigames: the reward boxes, the prize wheel and the cards wheel.

#include <cstdint>

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemList;
}
namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}
namespace com::brisenkovald::game::protocol::MsgConfig {
class SharedConfig;
}

namespace Varko::DevServer {

/// Fixed items of the minigames, so a run shows them mirrored. No rules are played here.
class DevMinigames final {
public:
    static constexpr std::int32_t RegularBoxItemId = 200;
    static constexpr std::int32_t SuperBoxItemId = 201;
    static constexpr std::int32_t PrizeWheelItemId = 202;
    static constexpr std::int32_t CardsWheelItemId = 203;

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// Two box kinds: 2 regular boxes with the next one in ten minutes, 1 super box with the
    /// next one in an hour.
    static void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs);
    /// `varko_boxes` (each kind's rewards and weights) and `varko_wheel` (the prize wheel's chain).
    static void FillShared(com::brisenkovald::game::protocol::MsgConfig::SharedConfig& shared);
};

}  // namespace Varko::DevServer
