#pragma once
// The wait for the next tournament: it goes as soon as the tournament is active.

#include "engine/Event.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Tournament {

class NextTournamentPopUp final : public Core::DialogWindowView {
public:
    ENGINE_CLONEABLE(NextTournamentPopUp)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();
    Engine::SubscriptionId updated = 0;
};

}  // namespace Varko::Tournament
