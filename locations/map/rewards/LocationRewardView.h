#pragma once
// One town's row of the auto-collect window: its icon, name, main reward and extra rewards.

#include <memory>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class CanvasGroup;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Bundles {
class Sprite;
}

namespace Varko::Locations {

class LocationRewardSlot;
struct LocationReward;

/// Fades by its local height each frame: opaque at or above `YhideFrom`, transparent below
/// `YhideTo`, linear between (the rows scroll away under the window's edge).
class LocationRewardView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(LocationRewardView)
    void OnCloned(const Engine::CloneMap& map) override;

    void Init(const LocationReward& locationReward, std::shared_ptr<Framework::Bundles::Sprite> citySprite, const std::string& cityNameId);
    /// The alpha at a local height.
    [[nodiscard]] float AlphaAt(float y) const;

    float YhideFrom = -215;
    float YhideTo = -250;
    Engine::Ref<LocationRewardSlot> baseReward;
    std::vector<Engine::Ref<LocationRewardSlot>> ramdomBns;
    /// The town's icon as shown.
    std::shared_ptr<Framework::Bundles::Sprite> cityImage;
    /// Placeholder "text".
    Engine::Ref<Framework::TextFormatEntity> cityName;

protected:
    void Update() override;

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Varko::Locations
