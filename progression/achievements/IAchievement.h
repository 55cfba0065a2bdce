#pragma once

#include <cstdint>

namespace BrisenKovald::Server {
class ItemOrBonus;
}

namespace Varko::Achievements {

/// What a row shows of an achievement or of one of its waiting rewards: the bar and the reward.
class IAchievement {
public:
    virtual ~IAchievement() = default;
    [[nodiscard]] virtual std::int64_t Points() const = 0;
    [[nodiscard]] virtual std::int64_t FinishPoints() const = 0;
    [[nodiscard]] virtual const BrisenKovald::Server::ItemOrBonus& Reward() = 0;

protected:
    IAchievement() = default;
    IAchievement(const IAchievement&) = default;
    IAchievement& operator=(const IAchievement&) = default;
};

}  // namespace Varko::Achievements
