#pragma once

// Algorithms over the shared configuration (MsgConfig.SharedConfig) that several features use:
// reward-box chances, challenge reward tracks, jackpot chains, the VIP feature mask and the
// daily-bonus extra progress. Plus the decoration mask of an attacked or raided building.

#include <cstdint>
#include <map>
#include <vector>

#include "game/config.pb.h"

namespace BrisenKovald::Protocol {

namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;

class SharedConfigReaders final {
public:
    SharedConfigReaders() = delete;

    /// Chance in percent of each entry of a box: weight x 100 / sum of weights. A box whose
    /// weights add up to 0 (or to no finite number) gives chance 0 for every entry, never NaN.
    [[nodiscard]] static std::vector<double> BoxChances(const MsgConfig::ProtoVarkoBox& box);

    /// The reward of a track at step (from 0): the prefix element, else the cycle element
    /// (step - prefix length) mod cycle length; null (the empty reward) when the cycle is empty
    /// or the step is negative.
    [[nodiscard]] static const MsgConfig::ProtoItemOrBonusUnit* TrackRewardOrNull(
        const google::protobuf::RepeatedPtrField<MsgConfig::ProtoItemOrBonusUnit>& prefix,
        const google::protobuf::RepeatedPtrField<MsgConfig::ProtoItemOrBonusUnit>& cycle, int64_t step);

    /// Stages per jackpot item type; chains of one type_id join in message order.
    [[nodiscard]] static std::map<int32_t, std::vector<const MsgConfig::JackpotRoulette*>> JackpotChains(
        const MsgConfig::SharedConfig& config);

    /// The OR of all premium_next values.
    [[nodiscard]] static int32_t PremiumNextMask(const MsgConfig::SharedConfig& config);
    /// A feature is granted when all its bits are in the mask.
    [[nodiscard]] static bool IsFeatureGranted(int32_t mask, int32_t feature) { return (mask & feature) == feature; }

    /// Length of the extra-progress track: the last chest's daysNum; 1 when there is no chest or
    /// the last chest's daysNum is 0 (a divisor of 0 counts as 1).
    [[nodiscard]] static int32_t ExtraProgressLength(const MsgConfig::SharedConfig& config);
    /// extraRewardProgress / ExtraProgressLength.
    [[nodiscard]] static double ExtraProgress(const MsgConfig::SharedConfig& config, int32_t extraRewardProgress);
    /// A chest counts as opened when the progress reached is at least its daysNum.
    [[nodiscard]] static bool IsChestOpened(const MsgConfig::ProtoDailyBonusExtraVariant& chest, int32_t progress) {
        return progress >= chest.daysnum();
    }

    /// Bit (i mod 32) set for i from 0 to decoration - 1: 0 gives 0, 3 gives 7, 32 and more all bits.
    [[nodiscard]] static uint32_t DecorMask(int32_t decoration);
};

} // namespace BrisenKovald::Protocol
