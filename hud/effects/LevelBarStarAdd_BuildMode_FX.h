#pragma once
// A star that flies to the level bar of the build screen.

#include "engine/scene/Component.h"

namespace Varko::FX {

/// From its start, flies in world space to (−150, 293, 0) over `duration` (cubic ease-in); on
/// arrival plays "Level_bar" on the object named "level_bar" and destroys itself.
class LevelBarStarAdd_BuildMode_FX final : public Engine::Component {
public:
    ENGINE_CLONEABLE(LevelBarStarAdd_BuildMode_FX)
    float duration = 0.5F;

protected:
    void Start() override;
};

}  // namespace Varko::FX
