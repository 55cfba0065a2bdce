#pragma once

// Typed readings of item notifications, one per notification kind that the client handles.
//
// The general-purpose fields of MsgItems.ItemNotify carry something different per kind; each
// reader below turns one kind into a plain value. args is outside input of any length: every
// position is bounds-checked, a missing position reads 0, loops driven by a server-given count
// stop at the end of the list, and a notification shorter than its kind's layout logs one
// warning "[ItemNotify] ..."; the readings whose consumers must not act on a short one say so in
// `isShort`. Packed rewards stay raw int32 values for ItemOrBonus::Unpack;
// amounts stay raw (packed type, count) pairs for ItemUnit.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/protocol/RawAmount.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
} // namespace com::brisenkovald::core::protocol::MsgItems

namespace BrisenKovald::Protocol::Notifications {

using Notify = com::brisenkovald::core::protocol::MsgItems::ItemNotify;

/// Result of one shot at a building.
enum class AttackShotResult : int32_t { Success = 0, Shield = 1, Protection = 2 };

/// Reads positions of ItemNotify.args with bounds checks, remembering whether any read fell off
/// the end so that the reader can warn once.
class ArgsReader final {
public:
    ArgsReader(const Notify& notify, const char* kind);
    /// The value at position index, or 0 (and marked short) when the list is shorter.
    [[nodiscard]] int32_t At(int64_t index);
    [[nodiscard]] int Count() const { return m_count; }
    [[nodiscard]] bool IsShort() const { return m_short; }
    /// Up to length values from position start, stopping at the end of the list (marked short
    /// when it stops early). A negative length reads nothing and is marked short.
    [[nodiscard]] std::vector<int32_t> Slice(int64_t start, int64_t length);
    /// Logs "[ItemNotify] <kind>: ..." once when any read fell outside the list (rate-limited per kind).
    void WarnIfShort() const;

    /// The rate limit's counts per kind: one set for the process, or, while a scope lives, the
    /// scope's own fresh set (a test's own state, so that what it sees logged does not depend on
    /// what ran before it). Scopes nest; they are made and ended on one thread.
    class WarningCountsScope final {
    public:
        /// One set of counts (defined with the readers).
        struct Counts;

        WarningCountsScope();
        ~WarningCountsScope();
        WarningCountsScope(const WarningCountsScope&) = delete;
        WarningCountsScope& operator=(const WarningCountsScope&) = delete;

    private:
        Counts* m_previous;
        std::unique_ptr<Counts> m_counts;
    };

private:
    const Notify& m_notify;
    const char* m_kind;
    int m_count;
    bool m_short = false;
};

/// arg4 (a double) truncated toward zero; NaN reads 0 and values beyond int64 saturate.
[[nodiscard]] int64_t TruncateScores(double value);

struct CantSpendNotify { // CantSpend 1
    int32_t itemType = 0;
    int32_t missing = 0;
    static CantSpendNotify Read(const Notify& notify);
};

struct PurchaseStatusNotify { // PurchaseStatus 2
    int32_t status = 0;          // PurchaseStatus; values outside 1..5 are to be ignored
    std::string lotId;
    std::vector<int32_t> rewards; // packed rewards
    [[nodiscard]] bool IsKnownStatus() const { return status >= 1 && status <= 5; }
    static PurchaseStatusNotify Read(const Notify& notify);
};

struct BanditResultNotify { // BanditResult 4
    std::array<int32_t, 3> reels{};   // BanditSlot values
    int32_t winType = 0;              // packed type of every amount below
    int64_t added = 0;
    int64_t base = 0;
    int64_t full = 0;
    int32_t bet = 0;
    int32_t energyReturned = 0;
    int32_t chainIndex = -1;
    int32_t chainFactor = 1;
    int64_t scores = 0;
    /// Fewer than four args: no symbols or returned energy to show; the caller rejects it.
    bool isShort = false;
    static BanditResultNotify Read(const Notify& notify);
};

struct ChallengeBanditResultNotify { // ChallengeBanditResult 47
    int32_t challengeId = 0;
    std::array<int32_t, 3> reels{};
    int32_t tokensAdded = 0;
    int32_t tokensWon = 0;
    int32_t bet = 0;
    int32_t winType = 0;
    int64_t base = 0;  // arg2 x arg3, computed in 64 bits
    int64_t added = 0;
    int64_t full = 0;
    int64_t scores = 0;
    /// Fewer than five args: no symbols or tokens to show; the caller rejects it.
    bool isShort = false;
    static ChallengeBanditResultNotify Read(const Notify& notify);
};

struct ActionCollectResultNotify { // ActionCollectResult 5
    int32_t result = 0;           // ActionCollectOpenResult
    RawAmount boxReward;          // only for Bonus 2
    std::vector<RawAmount> extras;
    static ActionCollectResultNotify Read(const Notify& notify);
};

struct RewardsNotify { // Level 6, FieldItemGift 19, PiggyBankCollect 54
    std::vector<int32_t> rewards; // packed rewards
    static RewardsNotify Read(const Notify& notify);
};

struct LocationInitialNotify { // LocationInitial 7
    int32_t locationId = 0;
    std::vector<RawAmount> gifts;
    static LocationInitialNotify Read(const Notify& notify);
};

struct LocationProgressRewardNotify { // LocationProgressReward 8
    int32_t locationId = 0;
    int32_t percent = 0;
    std::vector<int32_t> rewards;
    static LocationProgressRewardNotify Read(const Notify& notify);
};

struct ActionRaidResultNotify { // ActionRaidResult 9
    RawAmount reward;               // packedType 0: no reward
    [[nodiscard]] bool HasReward() const { return reward.packedType != 0; }
    static ActionRaidResultNotify Read(const Notify& notify);
};

struct ActionRaidFinishNotify { // ActionRaidFinish 10
    RawAmount reward;
    int32_t bet = 0;
    [[nodiscard]] bool IsCancelled() const { return reward.count <= 0; }
    static ActionRaidFinishNotify Read(const Notify& notify);
};

struct ActionRaidDamageNotify { // ActionRaidDamage 11
    RawAmount stolen;
    int64_t raiderUserId = 0;
    static ActionRaidDamageNotify Read(const Notify& notify);
};

struct PersonalEventBanditNotify { // PersonalEventBandit 12
    RawAmount prize;
    int32_t bonusReward = 0; // packed reward
    static PersonalEventBanditNotify Read(const Notify& notify);
};

struct ActionAttackResultNotify { // ActionAttackResult 13
    int32_t shotResult = 0; // AttackShotResult
    int32_t buildingIndex = 0;
    RawAmount reward;
    int32_t newLevel = 0;
    int32_t decoration = 0;
    bool damaged = false;
    bool hasSideReward = false;
    RawAmount sideReward;
    static ActionAttackResultNotify Read(const Notify& notify);
};

struct ActionAttackDamageNotify { // ActionAttackDamage 14
    int64_t attackerUserId = 0;
    int32_t shotResult = 0;
    static ActionAttackDamageNotify Read(const Notify& notify);
};

struct SectorRewardNotify { // CardsWheel 15, VarkoWheel 32, ParrotResult 40 (sector = parrot index)
    int32_t sector = 0;
    int32_t reward = 0; // packed reward
    static SectorRewardNotify Read(const Notify& notify);
};

struct FieldItemNotify { // BuiltFieldItem 16, RepairedFieldItem 17
    int32_t scores = 0;
    int32_t locationId = 0;
    int32_t buildingIndex = 0;
    int32_t level = 0;
    int32_t decoration = 0; // BuiltFieldItem only
    bool hasBonus = false;
    RawAmount bonus;
    /// args held fewer entries than the kind's layout (3 built, 2 repaired): no building is known.
    bool isShort = false;
    [[nodiscard]] int32_t Position() const { return buildingIndex + 1; }
    static FieldItemNotify ReadBuilt(const Notify& notify);
    static FieldItemNotify ReadRepaired(const Notify& notify);
};

struct PackedRewardNotify { // AdvReward 18 (item), PersonalJackPotStage 21 (arg2), PiggyBankAdd 53
    int32_t reward = 0;
    bool flag = false; // PiggyBankAdd: success
    static PackedRewardNotify ReadAdvReward(const Notify& notify);
    static PackedRewardNotify ReadJackPotStage(const Notify& notify);
    static PackedRewardNotify ReadPiggyBankAdd(const Notify& notify);
};

struct ValueNotify { // PersonalJackPot 20, FieldRepair 25, EnergyRegenerated 26, FieldLocationCompleted 46, LeaderboardUpdated 31
    int32_t value = 0; // arg1
    static ValueNotify Read(const Notify& notify);
};

struct AchievementNotify { // AchievementClaimed 23, AchievementComplete 42
    int32_t achievementId = 0;
    int32_t level = 0;        // claimed only
    int32_t reward = 0;       // packed reward
    int64_t finishPoints = 0; // complete only
    static AchievementNotify ReadClaimed(const Notify& notify);
    static AchievementNotify ReadComplete(const Notify& notify);
};

struct PyramidNotify { // Pyramid 27
    bool hasReward = false;
    RawAmount reward;
    int64_t value = 0;
    static PyramidNotify Read(const Notify& notify);
};

struct ShuffleRoundResultNotify { // ShuffleRoundResult 30
    bool won = false;
    bool draw = false;
    std::array<int32_t, 3> ownBet{};
    std::array<int32_t, 3> enemyBet{};
    std::vector<int32_t> rewards; // packed rewards
    int32_t coinsPercent = 0;
    static ShuffleRoundResultNotify Read(const Notify& notify);
};

struct LocationDefenceBonusNotify { // LocationDefenceBonus 34
    int32_t locationId = 0;
    RawAmount mainReward;
    std::vector<int32_t> rewards;
    static LocationDefenceBonusNotify Read(const Notify& notify);
};

struct LocationDefenceBonusAllNotify { // LocationDefenceBonusAll 35
    struct Location {
        int32_t locationId = 0;
        int32_t mainReward = 0;       // packed item amount
        std::vector<int32_t> rewards; // packed rewards
    };
    std::vector<int32_t> aggregated;
    /// The complete groups, in order; a group cut off by the end of args is left out.
    std::vector<Location> locations;
    /// args ended inside the aggregated list or inside a group.
    bool isShort = false;
    /// One pop-up shows the rewards only when the aggregate is not empty.
    [[nodiscard]] bool ShowsPopup() const { return !aggregated.empty(); }
    static LocationDefenceBonusAllNotify Read(const Notify& notify);
};

struct ShuffleConvertNotify { // ShuffleConvertCoinsToChips 36 (coins in thousands), ShuffleConvertDiamondsToChips 43
    int32_t converted = 0;
    std::array<int32_t, 3> chips{};
    static ShuffleConvertNotify Read(const Notify& notify);
};

struct ShuffleGameCompleteNotify { // ShuffleGameComplete 38
    int32_t reason = 0; // ShuffleFinishReason
    bool won = false;
    static ShuffleGameCompleteNotify Read(const Notify& notify);
};

struct ShuffleChatMessageNotify { // ShuffleChatMessage 39
    int32_t phrase = 0;
    int32_t phraseSet = 0;
    int64_t senderUserId = 0;
    static ShuffleChatMessageNotify Read(const Notify& notify);
};

struct ChallengeNoTokensNotify { // ChallengeNoTokens 49
    int32_t challengeId = 0;
    int32_t missing = 0;
    static ChallengeNoTokensNotify Read(const Notify& notify);
};

struct VarkoBoxOpenedNotify { // VarkoBoxOpened 52
    int32_t boxItemId = 0;
    int32_t reward = 0;
    static VarkoBoxOpenedNotify Read(const Notify& notify);
};

struct MiniTournamentProgressNotify { // MiniTournamentProgress 58
    int32_t index = 0;
    std::vector<int32_t> rewards;
    static MiniTournamentProgressNotify Read(const Notify& notify);
};

struct DailyBonusRewardNotify { // DailyBonusReward 59
    std::vector<int32_t> regular;
    std::vector<int32_t> extra;
    static DailyBonusRewardNotify Read(const Notify& notify);
};

} // namespace BrisenKovald::Protocol::Notifications
