#pragma once
// How the achievements' scene components find the list.

namespace Varko::Achievements {

class AchievementList;

/// The achievements of the installed context, or null.
[[nodiscard]] AchievementList* AchievementsOrNull();

}  // namespace Varko::Achievements
