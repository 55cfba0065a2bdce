#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varko::Framework::Bundles {

/// The bundle settings of the build (the built-in resource "BundleConfig").
struct BundleConfig {
    std::string bundleVersion;
    std::vector<std::string> internalBundles;
    std::vector<std::string> startupBundles;
    std::vector<std::string> dontReloadOnRestart;
    std::optional<std::vector<std::string>> firstLoadedBundles;

    /// From the JSON text of the resource; throws std::invalid_argument when it is not an object.
    [[nodiscard]] static BundleConfig FromJson(std::string_view jsonText);
};

/// The `bundles` record of the client configuration.
struct BundleExternalConfig {
    /// Limits of the download-time classes, seconds, ascending.
    std::vector<int> quaityTimings;
    /// Retry budget of one `LoadBundles` call; 0 or less means 3.
    int maxRetries = 0;

    /// The `bundles` member of a client-configuration JSON text; none when the text does not
    /// parse or has no such object.
    [[nodiscard]] static std::optional<BundleExternalConfig> FromClientConfigJson(std::string_view jsonText);
};

}  // namespace Varko::Framework::Bundles
