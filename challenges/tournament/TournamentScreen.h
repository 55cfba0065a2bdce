#pragma once
// The full-screen standings of the league tournament.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/features/ITournamentScreen.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
class TextFormatEntity;
}  // namespace Varko::Framework

namespace Varko::Tournament {

class TournamentLeaguesDesc;
class TournamentPlayerWidget;

/// The navigation instantiates the configured standings template, calls `Init` and pushes it. The
/// list opens with the player's row at its previous place and moves it to the current one once
/// the navigation has finished (the curtain is gone). On start it shows the league and marks the
/// standings as seen; the info button opens the rules while the tournament is active; it leaves
/// by itself when the tournament stops being active. A suspend puts the rows away; the screen
/// shown again binds them anew, where the move left them (or ready for the move not yet played).
/// The controller is the installed context's (`IChallengesViewContext`).
class TournamentScreen final : public Framework::StageBehaviour, public Features::ITournamentScreen {
public:
    ENGINE_CLONEABLE(TournamentScreen)

    TournamentScreen();
    /// A copy starts without its list; it makes its own when it wakes.
    TournamentScreen(const TournamentScreen& other);
    TournamentScreen& operator=(const TournamentScreen&) = delete;
    ~TournamentScreen() override;

    /// The rows from 10 above to 10 below the player, widened to the previous row, reversed
    /// after a rise (the list opens at the previous place and moves up).
    [[nodiscard]] static std::vector<std::int64_t> GetVisibleUserIds(const Features::TournamentInfo& info);

    void Init(const Features::TournamentInfo& info) override;
    [[nodiscard]] const Features::TournamentInfo& Info() const { return info; }
    void OnInfoButton();
    /// The standings' move: the rows it goes to and from (-1 when none is prepared or running).
    [[nodiscard]] int MovingTo() const;
    [[nodiscard]] int MovingFrom() const;
    /// The shown row of that place, or null.
    [[nodiscard]] TournamentPlayerWidget* RowOrNull(int place) const;
    /// The move has been started (after the navigation finished).
    [[nodiscard]] bool MoveStarted() const { return moveStarted; }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> leagueNameLabel;
    Engine::Ref<Framework::TextFormatEntity> labelDescForTopLeague;
    Engine::Ref<Framework::TextFormatEntity> labelDescForNormalLeague;
    Engine::Ref<Engine::Image> leagueIcon;
    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;
    Engine::Ref<Engine::Button> infoButton;

protected:
    void Awake() override;
    void OnStart() override;
    Engine::Routine CoOnStart() override;
    void OnSuspend() override;
    void OnDestroy() override;

private:
    void OnTournamentUpdated();
    void ShowLeague();
    void Unsubscribe();
    /// Binds the standings again after a suspend put them away.
    void RestoreStandings();

    Features::TournamentInfo info;
    struct List;
    std::unique_ptr<List> list;
    std::shared_ptr<const TournamentLeaguesDesc> leaguesDesc;
    Engine::SubscriptionId updated = 0;
    Engine::SubscriptionId infoClick = 0;
    bool moveStarted = false;
    /// The list was put away by a suspend and is bound again at the next start.
    bool suspended = false;
};

}  // namespace Varko::Tournament
