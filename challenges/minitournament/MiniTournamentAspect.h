#pragma once
// The client mirror of the running mini-tournament.

#include <cstdint>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/timers/AspectTime.h"
#include "server/protocol/Enums.h"

namespace Varko::MiniTournament {

class MiniTournamentAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(MiniTournamentAspect, miniTournament)

public:
    /// Tokens collected (`num1`).
    [[nodiscard]] std::int32_t CurrentScore() const;
    /// Named value "min": tokens needed before the standings are shown.
    [[nodiscard]] std::int32_t MinScoreToStart() const;
    [[nodiscard]] const std::string& Style() const;
    /// The end ("timeTo", "duration") on the game clock.
    [[nodiscard]] Client::AspectGameTime Time() const;
    /// A progress reward is ready (the item's bit).
    [[nodiscard]] bool HasProgressReward() const;
    /// Bit (id & 31) of the named value "flags".
    [[nodiscard]] bool GetFlag(BrisenKovald::Enums::MiniTournamentFlags id) const;
    [[nodiscard]] bool IntroCompleted() const;

    void SetFlag(BrisenKovald::Enums::MiniTournamentFlags id, bool value);
    void MarkIntroComplete();
    void CollectProgressReward();
    /// Asks the server for fresh standings.
    void RenewScores();
};

}  // namespace Varko::MiniTournament
