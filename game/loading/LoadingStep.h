#pragma once
// The steps of the client's start-up, in the order they are reached.

#include <cstdint>

namespace Varko::Core {

/// What the start-up has reached; the numbers leave room between the steps.
enum class LoadingStep : std::int32_t {
    None = 0,             ///< nothing announced yet; progress is 0
    ProgressStart = 1,    ///< before the bundle manifest loads
    Manifest = 100,       ///< the manifest has loaded; the base bundle loads next
    BaseBundle = 200,     ///< the base bundle has loaded
    Initialized = 300,    ///< every manager is built and initialised after the consent check
    Facebook = 400,       ///< the social services are initialised, before the start-up routine
    Environment = 500,    ///< the environment is known; the start-up bundles load next
    StartupBundles = 600, ///< the start-up bundles have loaded
    Login = 700,          ///< the log-in reply has arrived
    Items = 800,          ///< the server's initial items are processed
    Complete = 900,       ///< the start-up routine has ended
};

[[nodiscard]] const char* ToString(LoadingStep step);

/// The authored share of a loading bar that one step may reach.
struct LoadingStepConfig {
    LoadingStep step = LoadingStep::None;
    /// Percent of the bar.
    std::int32_t progress = 0;

    [[nodiscard]] float Progress() const { return static_cast<float>(progress) * 0.01F; }
};

}  // namespace Varko::Core
