/*
 * Fills the version label once, at start: Start looks up the composed text, asks LabelItems for
 * the id and value pairs, and sets each as raw text under its id.
 */
#include "game/loading/VersionInfo.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/config/BuildManifest.h"
#include "engine/scene/GameObject.h"
#include "game/Game.h"

namespace Varko::Core {

std::vector<VersionInfo::LabelItem> VersionInfo::LabelItems(const std::string& versionWithSuffix,
                                                            const BuildSystem::BuildManifest& manifest) const {
    // The clamp must come before the cast: a limit of -1 gives 0 and an empty commit, while
    // casting -1 directly would give a huge length and keep the whole id.
    const std::size_t keep = static_cast<std::size_t>(std::max<std::int32_t>(0, MaxCommitHashLength));
    return {
        {"version", versionWithSuffix},
        {"commit", manifest.Commit().substr(0, std::min(keep, manifest.Commit().size()))},
        {"branch", manifest.Branch()},
        {"target", manifest.Target()},
    };
}

void VersionInfo::Start() {
    auto* text = GetGameObject().GetComponent<Framework::TextFormatEntity>();
    if (text == nullptr) return;
    for (const auto& [id, value] : LabelItems(Game::VersionWithSuffix(), Game::BuildManifest())) {
        text->SetFormatItem(Framework::TextFormatItem::FromRawText(id, value));
    }
}

}  // namespace Varko::Core
