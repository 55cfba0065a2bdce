#pragma once
// The records of one challenge as the HUD and the slot machine read them, beside its key.

#include <cstdint>
#include <memory>
#include <string>

#include "core/features/ChallengeId.h"
#include "core/timers/GameTimer.h"

namespace Varko::Features {

/// Derived from the challenge item's two flags.
enum class ChallengeStatus : std::int32_t { Inactive = 0, Active = 1, Locked = 2, Ended = 3 };

/// One challenge: its flags and style. Records are immutable snapshots: every item update makes a
/// new one, so an observer may keep the previous one and compare.
struct ChallengeInfo {
    bool Active = false;
    bool Disabled = false;
    /// The challenge is an attack variant of its style.
    bool Reversed = false;
    /// Selects the challenge's art, bundles and location configuration.
    std::string Style;
    /// Counts the time since the challenge's last recorded activity; null when none runs.
    std::shared_ptr<const Client::GameTimer> IdleTimerOrNull;

    /// active and not disabled: Active; both: Locked; disabled only: Ended; neither: Inactive.
    [[nodiscard]] constexpr ChallengeStatus Status() const {
        if (Active) return Disabled ? ChallengeStatus::Locked : ChallengeStatus::Active;
        return Disabled ? ChallengeStatus::Ended : ChallengeStatus::Inactive;
    }
};

/// The challenge's location: the player's unspent tokens.
struct ChallengeLocationInfo {
    std::int32_t Tokens = 0;
};

/// The challenge's reward track.
struct ChallengeRewardInfo {
    /// Reward levels reached.
    std::int32_t Level = 0;
    /// The reward score now, at the start of the current level and at the start of the next one.
    std::int32_t Score = 0;
    std::int32_t StartScore = 0;
    std::int32_t NextScore = 0;
    /// The challenge's battle pass is bought.
    bool BattlePass = false;
    std::int32_t BattlePassRewardFactor = 0;
};

/// What observers of the records receive (through `IActors`, as
/// `IDataObserver<ChallengeId, ChallengeLocationRecord>` and
/// `IDataObserver<ChallengeId, ChallengeRewardRecord>`): the stored snapshot, and as the previous
/// one null for a key seen for the first time.
using ChallengeInfoRecord = std::shared_ptr<const ChallengeInfo>;
using ChallengeLocationRecord = std::shared_ptr<const ChallengeLocationInfo>;
using ChallengeRewardRecord = std::shared_ptr<const ChallengeRewardInfo>;

}  // namespace Varko::Features
