#pragma once
// On request, the dev player's attack under way: three rockets at a field of three buildings,
// each shot answered, then the reward with its advert-bonus ladder.

#include <array>
#include <cstdint>
#include <functional>

#include "tools/devserver/DevMessagesFwd.h"
#include "tools/devserver/DevFeature.h"

namespace google::protobuf {
class Message;
}

namespace Varko::DevServer {

/// Each shot brings its building down a level and pays 30 000 coins, the last one stopped by a
/// shield; after the third the reward waits with a ladder of +50 %, ×2 and ×2.5 (a step for an
/// advert or two diamonds); the collect removes the item. A new target or a friend target keeps
/// the same field. Main thread only.
class DevAttack final : public DevFeature {
public:
    static constexpr std::int32_t AttackItemId = 311;
    static constexpr std::int64_t TargetUserId = 778;
    static constexpr std::int32_t Shots = 3;

    explicit DevAttack(bool unfinishedAttack) : enabled(unfinishedAttack) {}

    /// The attack item, when asked for.
    void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list) const;
    /// The target's field (`AttackInfo`), after the initial items.
    void SendMessages(const std::function<void(const google::protobuf::Message&)>& send) const;
    /// True when the action was the attack's; its answer is in `answer`.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer) override;

private:
    void AddAttack(com::brisenkovald::core::protocol::MsgItems::ItemList& list) const;
    [[nodiscard]] bool Finished() const { return fired >= Shots; }

    bool enabled;
    std::int32_t fired = 0;
    std::int32_t earned = 0;
    std::int32_t ladderIndex = 0;
    std::array<std::int32_t, 3> levels{1, 2, 3};
};

}  // namespace Varko::DevServer
