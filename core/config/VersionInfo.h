#pragma once
// The version label: version, commit, branch and build target of the running build.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/config/BuildManifest.h"

namespace Varko::Core {

/// What the version label shows, as raw-text items of its composed text: "version" (the version
/// with its suffix), "commit" (cut to its first `MaxCommitHashLength` characters; shorter ids stay
/// whole), "branch" and "target".
class VersionInfo final {
public:
    /// (item id, raw text) in the order they are set on the label.
    using LabelItem = std::pair<std::string, std::string>;

    [[nodiscard]] std::vector<LabelItem> LabelItems(const std::string& versionWithSuffix,
                                                    const BuildSystem::BuildManifest& manifest) const;

    /// May be changed by the screen's data.
    std::int32_t MaxCommitHashLength = 7;
};

}  // namespace Varko::Core
