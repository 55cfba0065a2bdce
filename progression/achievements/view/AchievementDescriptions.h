#pragma once

#include <string>
#include <vector>

#include "server/protocol/Enums.h"

namespace Varko::Achievements {

/// The title, description and skeleton skin of one achievement.
struct AchievementDescription {
    BrisenKovald::Enums::AchievementId id = BrisenKovald::Enums::AchievementId::None;
    std::string textNameId;
    std::string textDescId;
    std::string skinName;
};

/// The descriptions of every achievement (the screen's and the toast's data).
struct AchievementDescriptions {
    std::vector<AchievementDescription> descs;

    /// The first description of `id`, or null.
    [[nodiscard]] const AchievementDescription* Get(BrisenKovald::Enums::AchievementId id) const;
    /// One per achievement kind: "achievement.<Kind>.name", "achievement.<Kind>.desc", skin "default".
    [[nodiscard]] static AchievementDescriptions Defaults();
};

}  // namespace Varko::Achievements
