#pragma once
// Delivery of a stand-in SDK's callbacks: never inside the call that asked, like the real SDKs.

#include <cstdint>
#include <functional>

namespace Platform {

/// How a scripted sign-in ends.
enum class SocialOutcome : int {
    Succeed = 0,
    Cancel = 1,
    Fail = 2,
};

/// Runs callbacks later on the main thread: after `delaySeconds` of unscaled time (measured at
/// the start of each frame), or with no delay in the next frame's routines stage. Callbacks of a
/// generation that was dropped (`DropPending`, used by the stand-ins' `Reset`) never run.
class Deferred final {
public:
    Deferred() = delete;

    static void Run(double delaySeconds, std::function<void()> callback);
    /// Forgets every callback not yet run.
    static void DropPending();
    [[nodiscard]] static std::uint64_t Generation();
};

}  // namespace Platform
