#pragma once
// One contestant's row of a mini-tournament's standings.

#include <vector>

#include "challenges/minitournament/MiniTournamentContestant.h"
#include "core/lists/IIndexedListWidget.h"
#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::MiniTournament {

/// The user, the place (the player's own row in its own label, a badge where the place has one),
/// the tokens and the place's rewards.
class MiniTournamentPlayerWidget final : public Framework::GameBehaviour,
                                         public Framework::IListWidget<MiniTournamentContestant>,
                                         public Framework::IIndexedListWidget<MiniTournamentContestant> {
public:
    ENGINE_CLONEABLE(MiniTournamentPlayerWidget)

    /// Keeps the contestant, shows its user and shows it at the first place.
    bool Set(const MiniTournamentContestant& contestant) override;
    void SetIndex(int rank) override { Animate(rank); }
    void Animate(int rank);
    [[nodiscard]] MiniTournamentContestant Model() const override { return model; }
    void Reset() override;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Users::UserWidget> userWidget;
    Engine::Ref<Engine::Image> rankIcon;
    /// By place: entry 0 is the first place's badge.
    std::vector<Engine::SpritePtr> rankSprites;
    Engine::Ref<Framework::TextFormatEntity> labelPlayerRank;
    Engine::Ref<Framework::TextFormatEntity> labelMyRank;
    Engine::Ref<Framework::TextFormatEntity> labelTournamentPoints;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;

private:
    MiniTournamentContestant model;
    bool hasModel = false;
};

}  // namespace Varko::MiniTournament
