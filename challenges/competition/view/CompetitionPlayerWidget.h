#pragma once
// One row of the competition's top list.

#include <vector>

#include "core/features/ICompetitionTop.h"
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

namespace Varko::Competition::View {

/// The user, the place (the own row in its own label) and the competition points; the first
/// places show a rank sprite.
class CompetitionPlayerWidget final : public Engine::Component, public Framework::IListWidget<Features::CompetitionPlayerInfo> {
public:
    ENGINE_CLONEABLE(CompetitionPlayerWidget)

    bool Set(const Features::CompetitionPlayerInfo& info) override;
    [[nodiscard]] Features::CompetitionPlayerInfo Model() const override { return playerInfo; }
    void Reset() override;

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Users::UserWidget> userWidget;
    Engine::Ref<Engine::Image> rankIcon;
    /// By place: entry 0 is the first place's.
    std::vector<Engine::SpritePtr> rankSprites;
    Engine::Ref<Framework::TextFormatEntity> labelPlayerRank;
    Engine::Ref<Framework::TextFormatEntity> labelMyRank;
    Engine::Ref<Framework::TextFormatEntity> labelCompetitionPoints;

private:
    Features::CompetitionPlayerInfo playerInfo;
};

}  // namespace Varko::Competition::View
