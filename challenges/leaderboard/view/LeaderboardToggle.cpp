/*
 * Ties a pooled tab to a board: `Set` stores the id and the title, and a later switch-on passes
 * the id to the screen. `hasModel` keeps a tab without a board from choosing the default id.
 */
#include "challenges/leaderboard/view/LeaderboardToggle.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/leaderboard/view/LeaderboardScreen.h"
#include "challenges/leaderboard/view/LeaderboardTypes.h"
#include "engine/ui/Toggle.h"

namespace Varko::Leaderboard {

void LeaderboardToggle::OnCloned(const Engine::CloneMap& map) {
    AnimatedToggle::OnCloned(map);
    title = map.Map(title);
    screen = map.Map(screen);
}

bool LeaderboardToggle::Set(const Features::LeaderboardId& id) {
    model = id;
    hasModel = true;
    const LeaderboardStyle* style = types != nullptr ? types->GetStyle(id.Type()) : nullptr;
    if (Framework::TextFormatEntity* label = title.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTextId("text", style != nullptr ? style->titleId : std::string()));
    }
    return style != nullptr;
}

void LeaderboardToggle::Reset() {
    hasModel = false;
    model = {};
    // No listener runs for this change, so the animator's bool is cleared separately, through the
    // base class.
    if (Engine::Toggle* control = toggle.Get()) control->SetIsOnWithoutNotify(false);
    AnimatedToggle::SetOn(false);
}

void LeaderboardToggle::SetOn(bool value) {
    AnimatedToggle::SetOn(value);
    if (!value || !hasModel) return;
    if (LeaderboardScreen* shown = screen.Get()) shown->SetLeaderboard(model);
}

}  // namespace Varko::Leaderboard
