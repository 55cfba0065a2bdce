/*
 * Stateless calculations over the shared configuration: each call reads the message it is given
 * and keeps nothing between calls. Track rewards and jackpot stages are returned as pointers into
 * that message, so it must outlive them and stay unchanged while they are in use. ExtraProgress
 * divides by ExtraProgressLength, which therefore must never return 0.
 */
#include "server/protocol/SharedConfigReaders.h"

#include <cmath>

#include "engine/Log.h"

namespace BrisenKovald::Protocol {

std::vector<double> SharedConfigReaders::BoxChances(const MsgConfig::ProtoVarkoBox& box) {
    double sum = 0.0;
    for (const auto& entry : box.rewards()) {
        sum += entry.weight();
    }
    std::vector<double> chances;
    chances.reserve(static_cast<std::size_t>(box.rewards_size()));
    // One test covers a zero, infinite or NaN sum before it is used as a divisor. Weights 1 and 3
    // sum to 4 and give 25 and 75.
    const bool usable = sum != 0.0 && std::isfinite(sum);
    if (!usable && box.rewards_size() > 0) {
        Engine::Log::WarningF("[SharedConfig] Reward box {0} has weights summing to {1}; chances read 0",
                              box.type_id(), sum);
    }
    for (const auto& entry : box.rewards()) {
        chances.push_back(usable ? entry.weight() * 100.0 / sum : 0.0);
    }
    return chances;
}

const MsgConfig::ProtoItemOrBonusUnit* SharedConfigReaders::TrackRewardOrNull(
    const google::protobuf::RepeatedPtrField<MsgConfig::ProtoItemOrBonusUnit>& prefix,
    const google::protobuf::RepeatedPtrField<MsgConfig::ProtoItemOrBonusUnit>& cycle, int64_t step) {
    if (step < 0) {
        return nullptr;
    }
    if (step < prefix.size()) {
        return &prefix.Get(static_cast<int>(step));
    }
    if (cycle.empty()) {
        return nullptr;
    }
    // The cycle is counted from the end of the prefix: with 3 prefix and 2 cycle elements, step 6
    // gives (6 - 3) % 2 = 1, the second cycle element.
    return &cycle.Get(static_cast<int>((step - prefix.size()) % cycle.size()));
}

std::map<int32_t, std::vector<const MsgConfig::JackpotRoulette*>> SharedConfigReaders::JackpotChains(
    const MsgConfig::SharedConfig& config) {
    std::map<int32_t, std::vector<const MsgConfig::JackpotRoulette*>> chains;
    for (const auto& chain : config.jackpot()) {
        // Looked up before the stage loop, so a chain without stages still gets an entry, with an
        // empty list.
        auto& stages = chains[chain.type_id()];
        for (const auto& stage : chain.roulette()) {
            stages.push_back(&stage);
        }
    }
    return chains;
}

int32_t SharedConfigReaders::PremiumNextMask(const MsgConfig::SharedConfig& config) {
    int32_t mask = 0;
    for (int32_t feature : config.premium_next()) {
        mask |= feature;
    }
    return mask;
}

int32_t SharedConfigReaders::ExtraProgressLength(const MsgConfig::SharedConfig& config) {
    if (config.daily_bonus_extra_reward().empty()) {
        return 1;
    }
    const int32_t days = config.daily_bonus_extra_reward().rbegin()->daysnum();
    return days == 0 ? 1 : days;
}

// The result is not capped: progress 6 over a length of 4 gives 1.5.
double SharedConfigReaders::ExtraProgress(const MsgConfig::SharedConfig& config, int32_t extraRewardProgress) {
    return static_cast<double>(extraRewardProgress) / static_cast<double>(ExtraProgressLength(config));
}

uint32_t SharedConfigReaders::DecorMask(int32_t decoration) {
    if (decoration <= 0) {
        return 0;
    }
    // Shifting a 32-bit value by 32 or more is undefined, so the full mask is returned without a
    // shift.
    if (decoration >= 32) {
        return 0xFFFFFFFFu;
    }
    return (1u << decoration) - 1u;
}

} // namespace BrisenKovald::Protocol
