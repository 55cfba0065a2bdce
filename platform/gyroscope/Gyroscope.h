#pragma once
// Stand-in of the device's gyroscope: it measures nothing; it holds the switch, the update
// interval and the gravity vector that the executable, tools and tests set.

#include "engine/Math.h"

namespace Platform {

/// The gyroscope of the device. Off until switched on; the gravity vector is what the device
/// would report (tests and tools set it). Main thread only.
class Gyroscope final {
public:
    static Gyroscope& Instance();

    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    /// Seconds between readings.
    [[nodiscard]] float UpdateInterval() const { return updateInterval; }
    void SetUpdateInterval(float seconds) { updateInterval = seconds; }
    [[nodiscard]] Engine::Vector3 Gravity() const { return gravity; }
    void SetGravity(Engine::Vector3 value) { gravity = value; }
    /// Off, the default interval, gravity straight down.
    void Reset();

private:
    bool enabled = false;
    float updateInterval = 0.0167F;
    Engine::Vector3 gravity{0, -1, 0};
};

}  // namespace Platform
