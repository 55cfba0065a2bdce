/*
 * Builds the label's items from the build manifest, shortening only the commit id.
 */
#include "core/config/VersionInfo.h"

#include <algorithm>

namespace Varko::Core {

std::vector<VersionInfo::LabelItem> VersionInfo::LabelItems(const std::string& versionWithSuffix,
                                                            const BuildSystem::BuildManifest& manifest) const {
    // Clamped before the cast, since -1 as an unsigned size would keep the whole id; now it gives
    // an empty one.
    const std::size_t keep = static_cast<std::size_t>(std::max<std::int32_t>(0, MaxCommitHashLength));
    return {
        {"version", versionWithSuffix},
        {"commit", manifest.Commit().substr(0, std::min(keep, manifest.Commit().size()))},
        {"branch", manifest.Branch()},
        {"target", manifest.Target()},
    };
}

}  // namespace Varko::Core
