#pragma once
// The rules the win effects' flights share: piece count and interval, the counting time, the arc
// path, throttled splashes and sounds, the "+N" splash, and the tween of one piece.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {
class GameObject;
class Sequence;
}

namespace Varko::FX {

/// Plain helpers; main thread only.
class FlyRules final {
public:
    FlyRules() = delete;

    /// A 64-bit count as 32-bit, by saturation (never by wrapping).
    [[nodiscard]] static std::int32_t Saturate(std::int64_t count);
    /// min(`maxCount`, the count) taken as 32-bit; a negative result is 0.
    [[nodiscard]] static std::int32_t PieceCount(std::int64_t count, std::int32_t maxCount);
    /// min(`maxFreq`, max(`minFreq`, `maxAnimTime` / pieces)), a float division: 0 pieces give
    /// `maxFreq`.
    [[nodiscard]] static float Interval(float minFreq, float maxFreq, float maxAnimTime, std::int32_t pieces);
    /// max(interval, `flyDuration` + interval × (pieces − 1)).
    [[nodiscard]] static float CountingTime(float interval, float flyDuration, std::int32_t pieces);
    /// The two points [middle + side × r, `to`] of an arc bent by a random r from 0 to
    /// `bezierPower`, side being d = `to` − `from` turned a quarter in the xy plane.
    [[nodiscard]] static std::vector<Engine::Vector3> GetBezier(Engine::Vector3 from, Engine::Vector3 to, float bezierPower);
    /// The same with a given bend (the advert coins alternate its side).
    [[nodiscard]] static std::vector<Engine::Vector3> BentPath(Engine::Vector3 from, Engine::Vector3 to, float bend);
    /// True when more than `minGap` seconds of the frame clock passed since `previous` (which then
    /// becomes now).
    [[nodiscard]] static bool Throttle(float& previous, float minGap);
    /// A copy of the template under `parent` (the top level when null); its first rich-text label
    /// gets "+" and the count. Null when the template is empty or unknown.
    static Engine::GameObject* CountSplash(const std::string& splashTemplate, Engine::GameObject* parent, std::int64_t count);
    /// A copy of the template under `parent` placed at the world position `at`; null when the
    /// template is empty or unknown.
    static Engine::GameObject* SplashAt(const std::string& splashTemplate, Engine::GameObject* parent, Engine::Vector3 at);
    /// The first rich-text label under the object (UI or world-space) gets the text.
    static void SetFirstRichText(Engine::GameObject& object, const std::string& text);

    /// One piece's flight: along the arc (or straight with `straight`) to the world point,
    /// joined with a uniform scale to `scaleTo`, the whole on `ease`, then a scale to 0 over
    /// `shrinkSeconds` (none when negative); `arrived` runs at the end of the flight, before the
    /// shrink.
    struct Flight {
        Engine::Vector3 to{};
        float seconds = 0;
        float scaleTo = 1;
        float bezierPower = 0;
        bool straight = false;
        Engine::Ease ease = Engine::Ease::InQuad;
        float shrinkSeconds = 0.1F;
        /// World waypoints flown in place of the arc when not empty.
        std::vector<Engine::Vector3> path;
    };
    static std::shared_ptr<Engine::Sequence> Fly(Engine::GameObject& piece, const Flight& flight, std::function<void()> arrived);
    /// Moves the object sideways in its parent's space by a random float from −10 to 10 on x.
    static void Jitter(Engine::GameObject& piece);
    /// Sets the object's local position so that it stands at the world point.
    static void PlaceAt(Engine::GameObject& object, Engine::Vector3 world);
    /// Moves the object under `parent` (the top level when null), keeping its world position.
    static void SetParentKeepingWorld(Engine::GameObject& object, Engine::GameObject* parent);
    /// `GameLinks::PlaySfx`.
    static void Sound(const std::string& id);
    /// `GameLinks::startVibrationPattern`, when linked.
    static void Vibrate(const std::string& pattern);
};

}  // namespace Varko::FX
