#pragma once

#include <string_view>

#include "engine/SystemInfo.h"

namespace Varko::Util {

/// The device's internet reachability, as the engine reports it.
using NetworkReachability = Engine::NetworkReachability;

/// "mobile" on a carrier data network, "wifi" on a local area network, "unavailable" otherwise.
[[nodiscard]] constexpr std::string_view NetworkWord(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "mobile";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
        default: return "unavailable";
    }
}

}  // namespace Varko::Util
