#pragma once
// What the navigation hands the tournament screen it has instantiated.

#include "core/features/ITournamentState.h"

namespace Varko::Features {

/// Implemented by the tournament screen's component (`TournamentScreen`). A template without it is
/// shown uninitialised.
class ITournamentScreen {
public:
    virtual ~ITournamentScreen() = default;
    /// Prepares the standings list.
    virtual void Init(const Features::TournamentInfo& info) = 0;

protected:
    ITournamentScreen() = default;
    ITournamentScreen(const ITournamentScreen&) = default;
    ITournamentScreen& operator=(const ITournamentScreen&) = default;
};

}  // namespace Varko::Features
