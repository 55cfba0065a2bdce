#pragma once
// The records of one challenge as the HUD and the slot machine read them, beside its key.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/features/ChallengeId.h"
#include "core/features/FieldItemPosition.h"
#include "core/timers/GameTimer.h"
#include "server/items/ItemOrBonus.h"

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
    /// The names of the end timer ("Challenge_{n}", game clock) and of the idle timer
    /// ("ChallengeIdle_{n}", time since the last activity, system clock) in `Timers`.
    std::string TimerId;
    std::string IdleTimerId;
    /// The timers themselves; null when none runs.
    std::shared_ptr<const Client::GameTimer> TimerOrNull;
    std::shared_ptr<const Client::GameTimer> IdleTimerOrNull;

    /// active and not disabled: Active; both: Locked; disabled only: Ended; neither: Inactive.
    [[nodiscard]] constexpr ChallengeStatus Status() const {
        if (Active) return Disabled ? ChallengeStatus::Locked : ChallengeStatus::Active;
        return Disabled ? ChallengeStatus::Ended : ChallengeStatus::Inactive;
    }
};

/// One building slot of a challenge location: its level and the tokens its next step costs.
struct ChallengeFieldItemDesc {
    Locations::FieldItemPosition Position;
    std::int32_t Level = 0;
    std::int32_t Cost = 0;

    static const ChallengeFieldItemDesc None;
    friend constexpr bool operator==(const ChallengeFieldItemDesc&, const ChallengeFieldItemDesc&) = default;
};

inline constexpr ChallengeFieldItemDesc ChallengeFieldItemDesc::None{};

/// The challenge's location: the player's unspent tokens and its buildings in slot order.
struct ChallengeLocationInfo {
    std::int32_t Tokens = 0;
    std::vector<ChallengeFieldItemDesc> FieldItems;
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

/// One cell of a reward-table row.
struct ChallengeRewardOption {
    BrisenKovald::Server::ItemOrBonus ItemOrBonus = BrisenKovald::Server::ItemOrBonus::EMPTY;
    bool Locked = false;
    bool CanBeClaimed = false;
    bool Claimed = false;
};

/// One row of a reward table: the regular line's cell and the battle-pass line's.
struct ChallengeRewardRow {
    std::int32_t Index = 0;
    ChallengeRewardOption Regular;
    ChallengeRewardOption Extended;
};

/// What observers of the records receive (through `IActors`, as
/// `IDataObserver<ChallengeId, ChallengeInfoRecord>`,
/// `IDataObserver<ChallengeId, ChallengeLocationRecord>` and
/// `IDataObserver<ChallengeId, ChallengeRewardRecord>`): the stored snapshot, and as the previous
/// one null for a key seen for the first time.
using ChallengeInfoRecord = std::shared_ptr<const ChallengeInfo>;
using ChallengeLocationRecord = std::shared_ptr<const ChallengeLocationInfo>;
using ChallengeRewardRecord = std::shared_ptr<const ChallengeRewardInfo>;

}  // namespace Varko::Features
