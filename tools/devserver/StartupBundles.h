#pragma once
// The small set of bundles a client needs to start against the dev server, made at every start
// of the dev server with the game's own bundle packer.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "locations/map/templates/MapTemplates.h"

namespace Varko::DevServer {

/// Where the bundles were written and the client settings that describe them.
struct StartupBundleSet {
    /// The client's folder of shipped files: "internalbundles/<version>_android/<scale>x/" holds
    /// the manifest bundle "bundles" and the base bundle "base".
    std::filesystem::path streamingAssets;
    /// Served by the resource server below "/externalbundles": the start-up bundles per scale and
    /// "hashes.json" per version.
    std::filesystem::path externalBundles;
    /// The "bundleConfig" section of the client configuration file.
    nlohmann::ordered_json bundleConfig;
    /// Every bundle name with its hash (for the log).
    std::vector<std::pair<std::string, std::string>> hashes;
};

/// Writes the bundles below `dataDir` ("streaming" and "www"), replacing what an earlier run left
/// there. Same content gives the same hashes, so a client's bundle cache survives restarts.
///
/// - "base" (internal): the localisation configuration with its fallback English table, the
///   item-name table, the game configuration asset pointing at the program's pop-up templates,
///   and the template references of the pop-ups and scene templates that start-up looks up.
///   The base bundle also references the navigation's templates (touch blocker, global map).
/// - "startup" (external, downloaded at every start): the full English string table.
/// - "bandit_" + the first location (external, downloaded when the slot machine is entered): the
///   reference to its slot-machine screen (the program's placeholder screen with a back button).
/// - one bundle per location, named after it (external, downloaded when a location screen is
///   entered): its `LocationConfig` with the program's field template and a building view set
///   over the program's building views (every slot and level, normal and damaged, previews).
/// Beside the bundles, the shipped files get a local build manifest of target `kBuildTarget`
/// (commit and branch from VARKO_BUILD_COMMIT and VARKO_BUILD_BRANCH, "Unknown" without them).
/// Throws std::runtime_error when a file cannot be written.
[[nodiscard]] StartupBundleSet WriteStartupBundles(const std::filesystem::path& dataDir);

/// The bundle set's version (part of both folder names).
inline constexpr const char* kBundleVersion = "dev1";
/// The build target the dev server's build manifest names.
inline constexpr const char* kBuildTarget = "linux-devserver";

/// The locations of the shared configuration, by id; the first one has a slot-machine bundle.
/// The map's towns carry these names.
inline constexpr const auto& kLocations = Locations::MapTemplates::TOWNS;

}  // namespace Varko::DevServer
