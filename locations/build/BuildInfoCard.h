#pragma once
// One step (a level or a decoration) of a building in the build plan.

#include <cstdint>
#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class Image;
class TextLabel;
}
namespace Varko::Framework::Bundles {
class Sprite;
}

namespace Varko::Locations {

/// Shows `picture` on `image` (nothing without one); the image keeps its sprite when it shows the
/// same picture already, so a redraw does not mark the layout again.
void ShowCardPicture(Engine::Image& image, const std::shared_ptr<Framework::Bundles::Sprite>& picture);

/// Any of its parts may be absent. Main thread only.
class BuildInfoCard final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BuildInfoCard)
    BuildInfoCard() = default;
    BuildInfoCard(const BuildInfoCard& other) = default;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::TextLabel> starsText;
    Engine::Ref<Engine::GameObject> maxStar;
    Engine::Ref<Engine::GameObject> stars;
    Engine::Ref<Engine::GameObject> hammer;

    /// Draws the step: the picture (when given) at its own size, the cards, the stars while cards
    /// are needed (the top mark at the maximum), the hammer otherwise.
    void SetView(const std::shared_ptr<Framework::Bundles::Sprite>& picture, std::int32_t cardsCount,
                 bool cardsNeedToRepair, bool isMaxCards);
    [[nodiscard]] const std::shared_ptr<Framework::Bundles::Sprite>& Picture() const { return shown; }

    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<Framework::Bundles::Sprite> shown;
};

}  // namespace Varko::Locations
