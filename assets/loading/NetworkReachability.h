#pragma once

#include <string_view>

namespace Varko::Util {

/// The device's internet reachability.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

/// "mobile" on a carrier data network, "wifi" on a local area network, "unavailable" otherwise.
[[nodiscard]] constexpr std::string_view NetworkWord(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "mobile";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
        default: return "unavailable";
    }
}

}  // namespace Varko::Util
