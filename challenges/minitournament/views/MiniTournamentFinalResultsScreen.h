#pragma once
// The final standings of a finished mini-tournament, pinned at the player's place.

#include <cstdint>
#include <memory>
#include <vector>

#include "challenges/minitournament/MiniTournamentContestant.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}

namespace Varko::MiniTournament {

class MiniTournamentPlayerWidget;

/// At its start it lists the cup's contestants with the player's row (pinned as well) centred.
class MiniTournamentFinalResultsScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentFinalResultsScreen)
    MiniTournamentFinalResultsScreen();
    /// A copy starts without its list.
    MiniTournamentFinalResultsScreen(const MiniTournamentFinalResultsScreen& other);
    ~MiniTournamentFinalResultsScreen() override;

    void Init(std::vector<MiniTournamentContestant> table, std::int32_t playerRank) {
        contestants = std::move(table);
        rank = playerRank;
    }
    /// The row shown for that place, or null.
    [[nodiscard]] MiniTournamentPlayerWidget* RowOrNull(int place) const;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;
    std::vector<MiniTournamentContestant> contestants;
    std::int32_t rank = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct List;
    std::unique_ptr<List> list;
};

}  // namespace Varko::MiniTournament
