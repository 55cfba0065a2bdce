#pragma once
// One row of the league standings: the user, the place with its badge, the points and their
// change, the league status of the place and its reward.

#include <cstdint>
#include <optional>

#include "challenges/tournament/TournamentCalculator.h"
#include "core/features/ITournamentState.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Tournament {

class TournamentController;

/// Shared by the standings and the rank-change notice. `Animate(rank, progress)` shows the row at
/// a place while its rank and points count from the previous values to the current ones.
class TournamentPlayerWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(TournamentPlayerWidget)

    /// Keeps the row, shows its user, hides the place-change effect and shows it finished.
    bool Set(const Features::TournamentPlayerInfo& info);
    void SetIndex(std::int32_t rank) { Animate(rank, 1.0F); }
    void Animate(std::int32_t rank, float progress);
    /// Shows the place-change effect and plays its sound.
    void PlayEffect();
    void Reset();
    [[nodiscard]] const std::optional<Features::TournamentPlayerInfo>& Model() const { return playerInfo; }
    /// What the row shows now.
    [[nodiscard]] std::int32_t ShownRank() const { return shownRank; }
    [[nodiscard]] std::int32_t ShownScore() const { return shownScore; }
    [[nodiscard]] LeagueStatus ShownStatus() const { return shownStatus; }

    Engine::Ref<Engine::Image> playerStatusIcon;
    Engine::Ref<Framework::Users::UserWidget> userWidget;
    Engine::SpritePtr bottomPlayerIcon;
    Engine::SpritePtr mediumPlayerIcon;
    Engine::SpritePtr topPlayerIcon;
    Engine::Ref<Framework::TextFormatEntity> labelPlayerRank;
    Engine::Ref<Framework::TextFormatEntity> labelMyRank;
    Engine::Ref<Framework::TextFormatEntity> labelTournamentPoints;
    Engine::Ref<Engine::GameObject> playerRankInc;
    Engine::Ref<Engine::GameObject> tournamentPointsInc;
    Engine::Ref<Framework::TextFormatEntity> labelPlayerRankIncDelta;
    Engine::Ref<Framework::TextFormatEntity> labelTournamentPointsIncDelta;
    Engine::Ref<Engine::GameObject> playerRankDec;
    Engine::Ref<Engine::GameObject> tournamentPointsDec;
    Engine::Ref<Framework::TextFormatEntity> labelPlayerRankDecDelta;
    Engine::Ref<Framework::TextFormatEntity> labelTournamentPointsDecDelta;
    Engine::Ref<Engine::GameObject> changePlaceEffect;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;

private:
    std::optional<Features::TournamentPlayerInfo> playerInfo;
    std::int32_t shownRank = 0;
    std::int32_t shownScore = 0;
    LeagueStatus shownStatus = LeagueStatus::Neutral;
};

}  // namespace Varko::Tournament
