#pragma once
// What the field effects ask of the tournament scores effect that the challenges build.

#include <cstdint>
#include <functional>

namespace Varko::Features {

/// Implemented by the component on the tournament scores effect templates (`TournamentScoresEffect`).
/// A template without it is reported as missing the effect by the field effects.
class ITournamentScoresEffect {
public:
    virtual ~ITournamentScoresEffect() = default;
    /// Shows the scores; `onComplete` (may be empty) runs once when the effect's object goes.
    virtual void Init(std::int64_t scores, std::function<void()> onComplete) = 0;

protected:
    ITournamentScoresEffect() = default;
    ITournamentScoresEffect(const ITournamentScoresEffect&) = default;
    ITournamentScoresEffect& operator=(const ITournamentScoresEffect&) = default;
};

}  // namespace Varko::Features
