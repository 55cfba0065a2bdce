#pragma once
// What the leaderboards read of the friends pyramid: the invited friends of its first tier.

#include <cstdint>
#include <vector>

namespace Varko::Features {

/// The pyramid implements it; a neutral stand-in has no friends.
class IPyramidFriends {
public:
    virtual ~IPyramidFriends() = default;
    /// The user ids of the invited friends on the pyramid's first tier, in the pyramid's order.
    [[nodiscard]] virtual std::vector<std::int64_t> FirstTierFriendIds() const = 0;
};

}  // namespace Varko::Features
