#pragma once
// One row of the league standings: the user, the place with its badge, the points and their
// change, the league status of the place and its reward.

#include <cstdint>
#include <optional>
#include <vector>

#include "challenges/tournament/TournamentCalculator.h"
#include "core/features/ITournamentState.h"
#include "core/lists/IAnimatableListWidget.h"
#include "core/lists/IIndexedListWidget.h"
#include "core/lists/IListWidget.h"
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

/// Shared by the standings (a row of their animated list) and the rank-change notice.
/// `Animate(rank, progress)` shows the row at a place while its rank and points count from the
/// previous values to the current ones.
class TournamentPlayerWidget final : public Framework::GameBehaviour,
                                     public Framework::IListWidget<Features::TournamentPlayerInfo>,
                                     public Framework::IIndexedListWidget<Features::TournamentPlayerInfo>,
                                     public Framework::IAnimatableListWidget<Features::TournamentPlayerInfo> {
public:
    ENGINE_CLONEABLE(TournamentPlayerWidget)

    /// Keeps the row, shows its user, hides the place-change effect and shows it finished.
    bool Set(const Features::TournamentPlayerInfo& info) override;
    void SetIndex(int rank) override { Animate(rank, 1.0F); }
    void Animate(int rank, float progress) override;
    /// Shows the place-change effect and plays its sound.
    void PlayEffect() override;
    void Reset() override;
    /// The row shown (an empty row without one).
    [[nodiscard]] Features::TournamentPlayerInfo Model() const override { return playerInfo.value_or(Features::TournamentPlayerInfo{}); }
    [[nodiscard]] bool HasModel() const { return playerInfo.has_value(); }
    void OnCloned(const Engine::CloneMap& map) override;
    /// What the row shows now.
    [[nodiscard]] std::int32_t ShownRank() const { return shownRank; }
    [[nodiscard]] std::int32_t ShownScore() const { return shownScore; }
    [[nodiscard]] LeagueStatus ShownStatus() const { return shownStatus; }

    Engine::Ref<Engine::Image> playerStatusIcon;
    Engine::Ref<Framework::Users::UserWidget> userWidget;
    Engine::SpritePtr bottomPlayerIcon;
    Engine::SpritePtr mediumPlayerIcon;
    Engine::SpritePtr topPlayerIcon;
    Engine::Ref<Engine::Image> rankIcon;
    /// By place: entry 0 is the first place's badge.
    std::vector<Engine::SpritePtr> rankSprites;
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
