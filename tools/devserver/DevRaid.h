#pragma once
// The dev player's attack and raid items: their descriptors always, and on request a raid under
// way (one of its three keys used), answered safe by safe.

#include <cstdint>
#include <functional>

#include "tools/devserver/DevMessagesFwd.h"
#include "tools/devserver/DevFeature.h"

namespace google::protobuf {
class Message;
}

namespace Varko::DevServer {

/// The raid's second key finds coins, the third nothing; the finish pays what was found, with a
/// ladder of +50 %, ×2 and ×2.5 (a step for an advert or two diamonds); the collect removes the item.
/// Main thread only.
class DevRaid final : public DevFeature {
public:
    static constexpr std::int32_t RaidItemId = 310;
    static constexpr std::int32_t TargetUserId = 777;

    explicit DevRaid(bool unfinishedRaid) : enabled(unfinishedRaid) {}

    /// Steps of the minigames' advert-bonus ladder (percents).
    static constexpr std::int32_t Ladder[] = {50, 100, 150};

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// A minigame item's coins reward on `base` (thousands) raised by the `taken` ladder steps, the
    /// ladder with its skip price, and "hasNextAdv" while `open` and a step is left.
    static void AddRewardAndLadder(com::brisenkovald::core::protocol::MsgItems::Item& item, std::int32_t base, std::int32_t taken,
                                   bool open);
    /// The raid item, when asked for.
    void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list);
    /// The target's field (`RaidInfo`), after the initial items.
    void SendMessages(const std::function<void(const google::protobuf::Message&)>& send) const;
    /// True when the action was the raid's; its answer is in `answer`.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer) override;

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
