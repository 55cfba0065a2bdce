/*
 * Builds the table of text ids and skins for the achievement kinds and finds entries in it by a
 * linear scan.
 */
#include "progression/achievements/view/AchievementDescriptions.h"

namespace Varko::Achievements {

using BrisenKovald::Enums::AchievementId;

// The pointer refers into `descs`, so it must not be kept once that vector is changed or
// destroyed.
const AchievementDescription* AchievementDescriptions::Get(AchievementId id) const {
    for (const AchievementDescription& desc : descs) {
        if (desc.id == id) return &desc;
    }
    return nullptr;
}

AchievementDescriptions AchievementDescriptions::Defaults() {
    AchievementDescriptions all;
    // Both ends are included; a kind outside this enum range gets no entry, and Get returns null
    // for it.
    for (int i = static_cast<int>(AchievementId::SpendEnergy); i <= static_cast<int>(AchievementId::WinShuffle); ++i) {
        const auto id = static_cast<AchievementId>(i);
        const std::string kind = BrisenKovald::Enums::ToString(id);
        all.descs.push_back({id, "achievement." + kind + ".name", "achievement." + kind + ".desc", "default"});
    }
    return all;
}

}  // namespace Varko::Achievements
