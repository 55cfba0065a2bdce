#pragma once

#include "engine/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Varko::Util {

/// Serialised transparency sorting of the camera on the same object, applied at start (and when
/// a value is edited).
class CameraTransparencySortParams final : public Engine::Component {
public:
    ENGINE_CLONEABLE(CameraTransparencySortParams)

    Engine::TransparencySortMode mode = Engine::TransparencySortMode::Default;
    Engine::Vector3 axis{0, 0, 1};

    void Apply();

protected:
    void Start() override { Apply(); }
};

}  // namespace Varko::Util
