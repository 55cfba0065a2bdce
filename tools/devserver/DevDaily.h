#pragma once
// The dev server's daily features: a daily quest of three tasks and a daily bonus with a reward
// due, their shared-configuration tables, and the answers to the player's claims.

#include <array>
#include <cstdint>

#include "tools/devserver/DevMessagesFwd.h"
#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

/// The quest's first task is done with its reward waiting, the second runs, the third is locked;
/// the daily bonus is on day 3 of seven with six days on its track (chests at 7, 14 and 30).
/// A claim is answered as the server would: the task's reward is granted, the chest's collection
/// ends the quest (cooldown), the daily bonus pays the day (and the chest reached) with its
/// reward notification and moves to the next day. Main thread only.
class DevDaily final : public DevFeature {
public:
    static constexpr std::int32_t QuestItemId = 700;
    static constexpr std::int32_t FirstTaskItemId = 701;
    static constexpr std::int32_t BonusItemId = 710;

    void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const;
    void AddSharedConfig(com::brisenkovald::game::protocol::MsgConfig::SharedConfig& shared) const;
    void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs) const;
    /// Adds the changes of a claim on the quest or the daily bonus to `answer`; false for any
    /// other action.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer, std::int64_t nowMs);
    /// The same, at the reply's game time.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer) override {
        return Answer(action, answer, answer.game_time());
    }

private:
    void AddQuest(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs) const;
    void AddBonus(com::brisenkovald::core::protocol::MsgItems::ItemList& list) const;

    std::int64_t rewardsGranted = 0;  // bit i: task i's reward
    bool questCollected = false;
    std::int32_t chainIndex = 2;
    std::int32_t track = 6;
    bool bonusDue = true;
};

}  // namespace Varko::DevServer
