#pragma once
// The player's level, mirrored from the level item into plain values with change events.

#include <cstdint>
#include <limits>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "progression/level/LevelAspect.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Core {
class Counters;
}

namespace Varko::Player {

/// The actor of the level item, made and registered by `PlayerData` as its `LevelInfo`. Values
/// start at the smallest value of their type, the mark of a value not yet received; the first
/// arrival of a level item (also after a reconnect) therefore raises no level or score change.
/// Sets the counter `PlayerLevel` to the committed level. Main thread only.
class LevelData final : public Client::ActorBase<LevelAspect> {
public:
    explicit LevelData(Core::Counters& counters);

    [[nodiscard]] bool Active() const { return currentAspect != nullptr; }
    [[nodiscard]] std::int32_t CurrentLevel() const { return currentLevel; }
    [[nodiscard]] std::int32_t CommittedLevel() const { return committedLevel; }
    [[nodiscard]] std::int64_t Score() const { return score; }
    [[nodiscard]] std::int64_t NextLevelScore() const { return nextLevelScore; }
    [[nodiscard]] std::int64_t StartLevelScore() const { return startLevelScore; }
    [[nodiscard]] bool CanGetPrize() const { return canGetPrize; }
    /// The share of the current level done, 0 to 1 (1 when the level's span is empty).
    [[nodiscard]] float Progress() const;
    /// 1 while a prize waits, else `Progress`.
    [[nodiscard]] float VisibleProgress() const { return canGetPrize ? 1.0F : Progress(); }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& NextReward() const { return nextReward; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& NextRewardForCollect() const {
        return nextRewardForCollect;
    }
    /// Takes the waiting prize; nothing without a level item.
    void CollectLevelPrize();

    using ActorBase<LevelAspect>::OnCreate;
    using ActorBase<LevelAspect>::OnUpdate;
    using ActorBase<LevelAspect>::OnRemove;
    void OnCreate(LevelAspect* aspect) override;
    void OnUpdate(LevelAspect* aspect) override;
    void OnRemove(LevelAspect* aspect) override;

    /// After every level item update.
    Engine::Event<LevelData&> Changed;
    /// When the current level changed from a received value.
    Engine::Event<LevelData&> LevelChanged;
    /// When the score changed from a received value.
    Engine::Event<LevelData&> ScoreChanged;

private:
    void ResetValues();
    void UpdateData(LevelAspect* aspect);

    Core::Counters& counters;
    LevelAspect* currentAspect = nullptr;
    std::int32_t currentLevel = std::numeric_limits<std::int32_t>::min();
    std::int32_t committedLevel = std::numeric_limits<std::int32_t>::min();
    std::int64_t score = std::numeric_limits<std::int64_t>::min();
    std::int64_t nextLevelScore = std::numeric_limits<std::int64_t>::min();
    std::int64_t startLevelScore = std::numeric_limits<std::int64_t>::min();
    bool canGetPrize = false;
    std::vector<BrisenKovald::Server::ItemOrBonus> nextReward;
    std::vector<BrisenKovald::Server::ItemOrBonus> nextRewardForCollect;
};

}  // namespace Varko::Player
