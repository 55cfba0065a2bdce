#pragma once
// The client mirror of the player's running league tournament.

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Tournament {

class TournamentAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(TournamentAspect, tournamentController)

public:
    /// Descriptor booleans "active", "disabled" and "mark".
    [[nodiscard]] bool Active() const;
    [[nodiscard]] bool Locked() const;
    [[nodiscard]] bool WaitStart() const;
    /// Named value "league" (1 by default).
    [[nodiscard]] std::int32_t League() const;
    [[nodiscard]] std::int32_t TournamentIdx() const;
    /// `num1`.
    [[nodiscard]] std::int32_t CurrentScore() const;
    /// `num2`: the zero-based place in the group.
    [[nodiscard]] std::int32_t CurrentRank() const;
    /// Flag "isNewTournament".
    [[nodiscard]] bool IsNew() const;
    [[nodiscard]] std::int32_t PrevScore() const;
    /// Named value "prevRank"; -1 when there is no previous rank.
    [[nodiscard]] std::int32_t PrevRank() const;

    /// Marks the standings as seen (MarkRead).
    void MarkAsSeen();

    /// Logs the standing, then tells the actor.
    void OnUpdate() override;
};

}  // namespace Varko::Tournament
