#pragma once
// The dev player's level: stars from spins and builds raise the score, a threshold raises the
// level and leaves its prize waiting, the level-up pop-up's collect pays it.

#include <cstdint>
#include <vector>

#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

class DevWallet;

/// The level item (id `ItemId`): current level num1, committed level num2 (below num1 while a
/// prize waits), score num3, the next level's score num4, "startLevelScores"; its packed list holds
/// the next level's reward, then the prize waiting. Level n ends at `ScoreToLevel(n + 1)`. Main
/// thread only.
class DevLevel final : public DevFeature {
public:
    using Item = ::com::brisenkovald::core::protocol::MsgItems::Item;

    static constexpr std::int32_t ItemId = 5;
    /// Stars per bet unit of a spin of the main slot machine: four spins at bet 1 reach level 2.
    static constexpr std::int64_t StarsPerBet = 250;

    /// The score at which `level` begins (level 1 at 0, level 2 at 1000, level 3 at 3000, …).
    [[nodiscard]] static std::int64_t ScoreToLevel(std::int32_t level);
    /// The prize of reaching `level`, packed: coins (thousands), diamonds and energy, one reward
    /// view each in the level-up pop-up.
    [[nodiscard]] static std::vector<std::int32_t> Prize(std::int32_t level);

    explicit DevLevel(DevWallet& wallet) : wallet(wallet) {}

    /// Level 1, no prize waiting (each log-in starts again).
    void AddInitialState(ItemList& list) override;
    /// The level-up pop-up's collect (`Default` on the item): pays every waiting prize and commits
    /// the level.
    bool Answer(const ApplyAction& action, ItemList& reply) override;
    /// A spin of the main slot machine that was answered with its result adds its stars.
    void Follow(const ApplyAction& action, ItemList& reply) override;

    /// Adds `stars` to the score, raising the level at each threshold passed; the item goes into
    /// `reply`.
    void AddStars(std::int64_t stars, ItemList& reply);
    [[nodiscard]] const Item& State() const { return item; }

private:
    void Refresh();

    DevWallet& wallet;
    Item item;
    /// Levels reached whose prize is not taken yet.
    std::vector<std::int32_t> waiting;
};

}  // namespace Varko::DevServer
