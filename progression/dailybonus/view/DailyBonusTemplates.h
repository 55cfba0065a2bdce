#pragma once
// The code-built template of the daily bonus screen.

#include <cstddef>

namespace Engine {
class GameObject;
}

namespace Varko::DailyBonus::View {

/// The screen the game configuration's `DailyBonusScreen` names: `DayCount` day cards (animator
/// bools "claimed" and "current", a check mark, a claimed clip ending in
/// `OnClaimedAnimationComplete`), the track of `ChestCount` chests with its fill, the claim and the
/// chest pop-ups ("opened"; the chest pop-up's opening clip calls `StartChestChoreography`), the
/// flying check mark under the loot layer, and the main animator whose closing clip, played once
/// both "hideRegularRewards" and "hideExtraRewards" are set, destroys the screen.
struct DailyBonusTemplates final {
    DailyBonusTemplates() = delete;

    static constexpr std::size_t DayCount = 7;
    static constexpr std::size_t ChestCount = 3;

    static void BuildScreen(Engine::GameObject& root);
};

}  // namespace Varko::DailyBonus::View
