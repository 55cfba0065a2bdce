#pragma once
// The dev player's attack and raid items: their descriptors always, and on request a raid under
// way (one of its three keys used), answered safe by safe.

#include <cstdint>
#include <functional>

namespace google::protobuf {
class Message;
}
namespace com::brisenkovald::core::protocol::MsgItems {
class ApplyAction;
class ItemList;
}
namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}

namespace Varko::DevServer {

/// The raid's second key finds coins, the third nothing; the finish pays what was found, with a
/// ladder of +50 %, ×2 and ×2.5 (a step for an advert or two diamonds); the collect removes the item.
/// Main thread only.
class DevRaid final {
public:
    static constexpr std::int32_t RaidItemId = 300;
    static constexpr std::int32_t TargetUserId = 777;

    explicit DevRaid(bool unfinishedRaid) : enabled(unfinishedRaid) {}

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// The raid item, when asked for.
    void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list);
    /// The target's field (`RaidInfo`), after the initial items.
    void SendMessages(const std::function<void(const google::protobuf::Message&)>& send) const;
    /// True when the action was the raid's; its answer is in `answer`.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer);

private:
    void AddRaid(com::brisenkovald::core::protocol::MsgItems::ItemList& list) const;

    bool enabled;
    std::int32_t opened = 1;
    std::int32_t used = 1;
    std::int32_t stolen = 0;
    std::int32_t ladderIndex = 0;
    bool finished = false;
};

}  // namespace Varko::DevServer
