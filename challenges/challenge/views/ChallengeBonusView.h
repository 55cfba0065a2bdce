#pragma once
// An icon of a bonus type in the art of the challenge the player is in.

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Image;
class SpriteRenderer;
}
namespace Varko::Features {
class IChallenges;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::Challenge::View {

/// On every enabling: the sprite for `bonusType` of the style's "Bonus/Bonuses.asset" table (a
/// `BonusSpriteContainer` among the loaded bundles) goes to the image and the sprite renderer;
/// without a table or a row the icon stays as it is.
class ChallengeBonusView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ChallengeBonusView)
    static constexpr const char* BONUSES_ASSET = "Bonus/Bonuses.asset";

    ChallengeBonusView() = default;
    ChallengeBonusView(const ChallengeBonusView& other)
        : GameBehaviour(other), iconImage(other.iconImage), iconSpriteRenderer(other.iconSpriteRenderer), bonusType(other.bonusType) {}
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::SpriteRenderer> iconSpriteRenderer;
    BrisenKovald::Enums::BonusType bonusType{};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Features::IChallenges* challenges = nullptr;
    Framework::Bundles::IAssetProvider* bundles = nullptr;
};

}  // namespace Varko::Challenge::View
