#pragma once

#include <cstdint>

namespace Varko::Core {

/// Priorities of deferred actions (`ActionQueue::Enqueue`): higher runs first.
struct ActionPriority final {
    ActionPriority() = delete;

    static constexpr std::int32_t LOWEST = INT32_MIN;
    static constexpr std::int32_t DEFAULT = 0;
    static constexpr std::int32_t CASCADE_OFFER_REWARD = 100;
    static constexpr std::int32_t VIP_OFFER = 200;
    static constexpr std::int32_t LOGIN_OFFER = 250;
    static constexpr std::int32_t LEVELUP = 300;
    static constexpr std::int32_t NEWS = 350;
    static constexpr std::int32_t COMPETITION_OFFER = 360;
    static constexpr std::int32_t CHALLENGE_OFFER = 370;
    static constexpr std::int32_t BUILD_MENU = 400;
    static constexpr std::int32_t JACKPOT_FORCE = 450;
    static constexpr std::int32_t COMPETITION_OVER = 480;
    static constexpr std::int32_t CHALLENGE_OVER = 500;
    static constexpr std::int32_t COLLECT_PIGGY_BANK = 600;
    /// 100 below the largest value, so a few things can still go before automatic navigation.
    static constexpr std::int32_t AUTO_NAVIGATION = INT32_MAX - 100;
    static constexpr std::int32_t HIGHEST = INT32_MAX;
};

}  // namespace Varko::Core
