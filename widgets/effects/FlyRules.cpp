/*
 * Supplies the arithmetic and the tweens with which win effects send reward pieces across the
 * screen. A capped piece count gives the interval between pieces, and both give the time a counter
 * should run. Each flight is a sequence of move and scale, a callback and an optional shrink, and
 * it reaches its piece through a Ref because the piece may be destroyed on the way. World points
 * become local positions through `PlaceAt`. No state is kept here: the throttle's timestamp
 * belongs to its caller.
 */
#include "widgets/effects/FlyRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichTextLabel.h"
#include "popups/context/GameLinks.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::FX {

namespace {
using Framework::Inventory::TransformSpace;
}  // namespace

std::int32_t FlyRules::Saturate(std::int64_t count) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t FlyRules::PieceCount(std::int64_t count, std::int32_t maxCount) {
    // Saturating before the comparison keeps a huge count from wrapping: 5,000,000,000 with a
    // `maxCount` of 20 gives 20, and -3 gives 0.
    return std::max(0, std::min(maxCount, Saturate(count)));
}

float FlyRules::Interval(float minFreq, float maxFreq, float maxAnimTime, std::int32_t pieces) {
    // Infinity for no pieces makes the outer min choose `maxFreq` without a division by zero. With
    // bounds 0.05 and 0.2 and a `maxAnimTime` of 1, 10 pieces give 0.1, 100 give 0.05 and 2 give
    // 0.2. The upper bound is applied last, so it wins if the bounds cross.
    const float spread = pieces > 0 ? maxAnimTime / static_cast<float>(pieces) : std::numeric_limits<float>::infinity();
    return std::min(maxFreq, std::max(minFreq, spread));
}

float FlyRules::CountingTime(float interval, float flyDuration, std::int32_t pieces) {
    // The last piece starts pieces − 1 intervals after the first: 10 pieces at 0.1 with a flight
    // of 0.5 take 1.4 seconds. With 0 pieces the sum drops below the flight time, and the max
    // still keeps at least one interval.
    return std::max(interval, flyDuration + interval * static_cast<float>(pieces - 1));
}

std::vector<Engine::Vector3> FlyRules::BentPath(Engine::Vector3 from, Engine::Vector3 to, float bend) {
    const Engine::Vector3 middle = (from + to) * 0.5F;
    const Engine::Vector3 d = to - from;
    // The bend is a share of the distance, so long and short flights curve alike: from (0, 0, 0)
    // to (10, 0, 0) with bend 0.2, side is (0, 10, 0) and the waypoint (5, 2, 0). The start is
    // left out of the result.
    const Engine::Vector3 side{-d.y, d.x, d.z};
    return {middle + side * bend, to};
}

std::vector<Engine::Vector3> FlyRules::GetBezier(Engine::Vector3 from, Engine::Vector3 to, float bezierPower) {
    // A negative power bends the arc to the other side; the two calls keep the range's lower end
    // first.
    const float r = bezierPower >= 0 ? Engine::Random::Range(0.0F, bezierPower) : Engine::Random::Range(bezierPower, 0.0F);
    return BentPath(from, to, r);
}

bool FlyRules::Throttle(float& previous, float minGap) {
    const float now = Engine::Time::TimeSinceStart();
    // A refused call leaves `previous` alone, so frequent calls cannot keep pushing the next
    // allowed one back.
    if (now - previous <= minGap) return false;
    previous = now;
    return true;
}

void FlyRules::SetFirstRichText(Engine::GameObject& object, const std::string& text) {
    if (auto* label = object.GetComponentInChildren<Engine::RichTextContent>(true)) label->SetText(text);
}

Engine::GameObject* FlyRules::CountSplash(const std::string& splashTemplate, Engine::GameObject* parent, std::int64_t count) {
    if (splashTemplate.empty()) return nullptr;
    Engine::GameObject* splash = Engine::Templates::Instantiate(splashTemplate, parent);
    if (splash != nullptr) SetFirstRichText(*splash, "+" + std::to_string(count));
    return splash;
}

Engine::GameObject* FlyRules::SplashAt(const std::string& splashTemplate, Engine::GameObject* parent, Engine::Vector3 at) {
    if (splashTemplate.empty()) return nullptr;
    Engine::GameObject* splash = Engine::Templates::Instantiate(splashTemplate, parent);
    if (splash != nullptr) PlaceAt(*splash, at);
    return splash;
}

void FlyRules::PlaceAt(Engine::GameObject& object, Engine::Vector3 world) {
    Engine::GameObject* parent = object.Parent();
    object.GetTransform().localPosition = parent != nullptr ? TransformSpace::InverseTransformPoint(*parent, world) : world;
}

void FlyRules::SetParentKeepingWorld(Engine::GameObject& object, Engine::GameObject* parent) {
    // Read before the parent changes, because the same local position means another world point
    // under a new parent. Only the position is restored here, not the world rotation or scale.
    const Engine::Vector3 world = TransformSpace::WorldPosition(object);
    object.SetParent(parent);
    PlaceAt(object, world);
}

void FlyRules::Jitter(Engine::GameObject& piece) { piece.GetTransform().localPosition.x += Engine::Random::Range(-10.0F, 10.0F); }

std::shared_ptr<Engine::Sequence> FlyRules::Fly(Engine::GameObject& piece, const Flight& flight, std::function<void()> arrived) {
    Engine::Ref<Engine::GameObject> target(&piece);
    const auto alive = [target] { return target.Get() != nullptr; };
    const auto scaleGet = [target] { return target.Get() != nullptr ? target.Get()->GetTransform().localScale : Engine::Vector3::One(); };
    const auto scaleSet = [target](Engine::Vector3 value) {
        if (Engine::GameObject* object = target.Get()) object->GetTransform().localScale = value;
    };
    std::shared_ptr<Engine::Tween> move;
    // The straight move writes `flight.to` directly as a local position, so on this branch the
    // target is in the piece's parent space.
    if (flight.straight) {
        move = Engine::Tween::Move([target] { return target.Get() != nullptr ? target.Get()->GetTransform().localPosition : Engine::Vector3{}; },
                                   [target](Engine::Vector3 value) {
                                       if (Engine::GameObject* object = target.Get()) object->GetTransform().localPosition = value;
                                   },
                                   flight.to, flight.seconds);
    } else {
        move = Engine::Tween::Path([target] { return target.Get() != nullptr ? TransformSpace::WorldPosition(*target.Get()) : Engine::Vector3{}; },
                                   [target](Engine::Vector3 value) {
                                       // Path points are world points, converted at each step, so
                                       // the piece stays on its path even while its parent moves.
                                       if (Engine::GameObject* object = target.Get()) PlaceAt(*object, value);
                                   },
                                   flight.path.empty() ? GetBezier(TransformSpace::WorldPosition(piece), flight.to, flight.bezierPower) : flight.path,
                                   flight.seconds, 10,
                                   Engine::PathType::CatmullRom);
    }
    move->SetTargetAlive(alive);
    auto scale = Engine::Tween::Scale(scaleGet, scaleSet, flight.scaleTo, flight.seconds);
    scale->SetTargetAlive(alive);
    auto flightPart = Engine::Tween::CreateSequence();
    flightPart->Append(move).Join(scale);
    // Set on the joined pair, so move and scale share one curve and the later shrink is not shaped
    // by it.
    flightPart->SetEase(flight.ease);
    auto shrink = Engine::Tween::Scale(scaleGet, scaleSet, 0.0F, flight.shrinkSeconds);
    shrink->SetTargetAlive(alive);
    auto whole = Engine::Tween::CreateSequence();
    whole->Append(flightPart);
    whole->AppendCallback([alive, arrived = std::move(arrived)] {
        // A piece destroyed in flight never reports its arrival, so a caller must not count on one
        // `arrived` per started flight.
        if (alive() && arrived) arrived();
    });
    if (flight.shrinkSeconds >= 0) whole->Append(shrink);
    whole->SetTargetAlive(alive);
    return whole;
}

void FlyRules::Sound(const std::string& id) {
    // The link may be unset, in which case the call is silently dropped.
    if (Core::GameLinks::playSfx && !id.empty()) Core::GameLinks::playSfx(id);
}

void FlyRules::Vibrate(const std::string& pattern) {
    if (Core::GameLinks::startVibrationPattern) Core::GameLinks::startVibrationPattern(pattern);
}

}  // namespace Varko::FX
