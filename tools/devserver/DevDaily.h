#pragma once
// The dev server's daily features: a daily quest of three tasks and a daily bonus with a reward
// due, their shared-configuration tables, and the answers to the player's claims.

#include <array>
#include <cstdint>

#include "tools/devserver/DevMessagesFwd.h"
#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

class DevWallet;

/// The quest's first task is done with its reward waiting, the second runs, the third is locked;
/// the daily bonus is on day 3 of seven with six days on its track (chests at 7, 14 and 30).
/// Every paid spin counts for the running task, whatever its kind (two spins finish the quest),
/// and a finished task unlocks the next. A claim is answered as the server would: the task's
/// reward is paid, the chest's collection pays the final reward and ends the quest (cooldown),
/// the daily bonus pays the day (and the chest reached) with its reward notification and moves
/// to the next day; payments go to the wallet when one is given. Main thread only.
class DevDaily final : public DevFeature {
public:
    explicit DevDaily(DevWallet* wallet = nullptr) : wallet(wallet) {}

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
    /// The quest as it stands at the start: the first task done with its reward waiting.
    void StartQuestAgain() {
        done = kStartDone;
        rewardsGranted = 0;
        questCollected = false;
    }
    /// A paid spin counts for the running task of a quest not yet collected.
    void Follow(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& reply) override;

private:
    void AddQuest(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs) const;
    void AddBonus(com::brisenkovald::core::protocol::MsgItems::ItemList& list) const;
    void AddTask(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::size_t index) const;
    /// The first task not yet done, or the number of tasks when all are.
    [[nodiscard]] std::size_t RunningTask() const;
    void Pay(std::int32_t packed, com::brisenkovald::core::protocol::MsgItems::ItemList& reply);

    DevWallet* wallet = nullptr;
    static constexpr std::array<std::int32_t, 3> kStartDone{20, 2, 0};
    std::array<std::int32_t, 3> done = kStartDone;  // actions done per task
    std::int64_t rewardsGranted = 0;  // bit i: task i's reward
    bool questCollected = false;
    std::int32_t chainIndex = 2;
    std::int32_t track = 6;
    bool bonusDue = true;
};

}  // namespace Varko::DevServer
