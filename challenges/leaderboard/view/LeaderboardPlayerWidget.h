#pragma once
// One row of the leaderboard screen: the player, the place, the score and their icons.

#include <memory>
#include <vector>

#include "challenges/leaderboard/LeaderboardCache.h"
#include "core/lists/IListWidget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Leaderboard {

class LeaderboardTypes;

/// The place shows from 1; the first places show their rank sprite and the score the icon of
/// its board type's style (each icon turns transparent without one).
class LeaderboardPlayerWidget final : public Engine::Component, public Framework::IListWidget<Score> {
public:
    ENGINE_CLONEABLE(LeaderboardPlayerWidget)

    void OnCloned(const Engine::CloneMap& map) override;

    bool Set(const Score& row) override;
    [[nodiscard]] Score Model() const override { return score; }
    void Reset() override { score = {}; }

    Engine::Ref<Framework::Users::UserWidget> userWidget;
    Engine::Ref<Framework::TextFormatEntity> labelRank;
    Engine::Ref<Framework::TextFormatEntity> labelScore;
    Engine::Ref<Engine::Image> scoreIcon;
    Engine::Ref<Engine::Image> rankIcon;
    std::shared_ptr<const LeaderboardTypes> types;
    /// By place: entry 0 is the first place's.
    std::vector<Engine::SpritePtr> rankSprites;

private:
    Score score;
};

}  // namespace Varko::Leaderboard
