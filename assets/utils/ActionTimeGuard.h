#pragma once

namespace Varko::Util {

/// A short guard against sending the same request twice: setting it stamps the frame's game time,
/// and it holds while less than `REQUEST_TIME_MAX` seconds of game time have passed since then.
/// A cleared or never-set guard does not hold, whenever in the run it is asked.
///
/// The limit is shared by every guard; the game director sets it from the client configuration's
/// "requestTimeGuard" whenever a configuration arrives. Main thread only.
class ActionTimeGuard {
public:
    /// Seconds of game time a set guard holds (0.5 until the client configuration sets it).
    static float REQUEST_TIME_MAX;

    ActionTimeGuard() = default;

    /// True while the frame's game time minus the stamp is less than `REQUEST_TIME_MAX`.
    [[nodiscard]] bool Value() const;
    /// True stamps the frame's game time; false clears the guard.
    void SetValue(bool value);

    /// Sets the shared limit in seconds.
    static void Init(float seconds) { REQUEST_TIME_MAX = seconds; }

private:
    float timeStamp = 0.0F;
    bool set = false;
};

}  // namespace Varko::Util
