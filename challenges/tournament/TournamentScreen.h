#pragma once
// The full-screen standings of the league tournament.

#include <cstdint>
#include <vector>

#include "core/features/ITournamentScreen.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"

namespace Varko::Tournament {

/// The navigation instantiates the configured standings template, calls `Init` and pushes it. On
/// start it marks the standings as seen; it leaves by itself when the tournament stops being
/// active. The controller is the installed context's (`IChallengesViewContext`).
class TournamentScreen final : public Framework::StageBehaviour, public Features::ITournamentScreen {
public:
    ENGINE_CLONEABLE(TournamentScreen)

    TournamentScreen() = default;
    TournamentScreen(const TournamentScreen&) = default;
    TournamentScreen& operator=(const TournamentScreen&) = delete;
    ~TournamentScreen() override;

    /// The rows from 10 above to 10 below the player, widened to the previous row, reversed
    /// after a rise (the list opens at the previous place and moves up).
    [[nodiscard]] static std::vector<std::int64_t> GetVisibleUserIds(const Features::TournamentInfo& info);

    void Init(const Features::TournamentInfo& info) override;
    [[nodiscard]] const Features::TournamentInfo& Info() const { return info; }

protected:
    void OnStart() override;
    void OnSuspend() override;

private:
    void OnTournamentUpdated();

    Features::TournamentInfo info;
    Engine::SubscriptionId updated = 0;
};

}  // namespace Varko::Tournament
