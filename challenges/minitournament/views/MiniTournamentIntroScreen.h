#pragma once
// Explains the mini-tournament and the tokens it takes before the standings show.

#include "popups/windows/WindowBaseView.h"

namespace Varko::MiniTournament {

/// Hiding it marks the intro as done, so it shows once per mini-tournament.
class MiniTournamentIntroScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentIntroScreen)
    void Hide() override;
};

}  // namespace Varko::MiniTournament
