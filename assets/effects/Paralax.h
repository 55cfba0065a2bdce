#pragma once
// Shifts a background layer with the tilt of the device, within the stage's slack.

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Varko::Util {

/// The reference gravity and the clamp are taken anew each time the component is enabled; the
/// layer moves only while the gyroscope is on, at most half the slack between the current and the
/// largest stage size to either side. A coefficient of 0 keeps that axis still.
class Paralax : public Engine::Component {
public:
    ENGINE_CLONEABLE(Paralax)

    float xKoef = 0;
    float yKoef = 0;

    /// The gyroscope's gravity while it is on, else zero.
    [[nodiscard]] Engine::Vector3 Gravity() const;
    [[nodiscard]] Engine::Vector2 MaxOffset() const { return maxOffset; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Vector3 basePos{};
    Engine::Vector3 startGravity{};
    Engine::Vector2 maxOffset{};
};

}  // namespace Varko::Util
