#pragma once
// The version label: version, commit, branch and build target of the running build.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace Varko::BuildSystem {
class BuildManifest;
}

namespace Varko::Core {

/// When it starts, writes four raw-text items into the composed text on its object: "version"
/// (the game's version with its suffix), "commit" (cut to its first `MaxCommitHashLength`
/// characters; shorter ids stay whole), "branch" and "target". Without a composed text nothing
/// happens. The loading screen carries one.
class VersionInfo final : public Engine::Component {
public:
    ENGINE_CLONEABLE(VersionInfo)

    /// (item id, raw text) in the order they are set on the label.
    using LabelItem = std::pair<std::string, std::string>;

    [[nodiscard]] std::vector<LabelItem> LabelItems(const std::string& versionWithSuffix,
                                                    const BuildSystem::BuildManifest& manifest) const;

    /// May be changed by the screen's data.
    std::int32_t MaxCommitHashLength = 7;

protected:
    void Start() override;
};

}  // namespace Varko::Core
