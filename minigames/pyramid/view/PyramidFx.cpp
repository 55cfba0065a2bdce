/*
 * Splits a reward count into shares and flies one unit per share to a counter. Init has to supply
 * the count, target and counter before the animation event calls ObjectAppeared, which either ends
 * the effect at once or starts the Fly routine. Fly launches its units in a single pass, and each
 * arrival callback adds its share to the counter. The routine then waits until the longest flight
 * is over before DestroySelf completes and removes the effect.
 */
#include "minigames/pyramid/view/PyramidFx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "minigames/pyramid/view/PyramidScreenCounter.h"
#include "services/audio/AudioController.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::Pyramid {

using FX::FlyRules;
using Framework::Inventory::TransformSpace;

// For example, 10 over 4 units gives 2, 3, 2, 3: 10/4 is a tie and stays at the even 2, 8/3 rounds
// up to 3, 5/2 is again a tie at 2, and the last unit takes the remaining 3. With one unit left
// there is no remainder, which is why the sum is exact. Zero units give an empty list.
std::vector<std::int64_t> PyramidFx::Shares(std::int64_t count, std::int32_t units) {
    std::vector<std::int64_t> shares;
    std::int64_t remaining = count;
    for (std::int32_t left = units; left > 0; --left) {
        // Integer halves-to-even of remaining / left, exact for any count.
        std::int64_t share = remaining / left;
        const std::int64_t twice = 2 * (remaining % left);
        if (twice > left || (twice == left && share % 2 != 0)) ++share;
        shares.push_back(share);
        remaining -= share;
    }
    return shares;
}

void PyramidFx::Init(std::int64_t value, Engine::GameObject* target, PyramidScreenCounter* ticker) {
    count = value;
    targetOrNull = target;
    countTicker = ticker;
}

void PyramidFx::Start() {
    WinEffectBase::Start();
    FlyRules::Sound("OpenPopup");
}

void PyramidFx::ObjectAppeared() {
    if (count == 0 || targetOrNull.Get() == nullptr) {
        DestroySelf();
        return;
    }
    StartRoutine(Fly());
}

Engine::Routine PyramidFx::Fly() {
    FlyRules::Sound("CounterTick");
    // There are never more units than the count, so a count of 3 flies three units of 1. The inner
    // max keeps the upper bound from falling below the lower one, for which std::clamp is
    // undefined.
    const auto units = static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, std::max(maxParticles, 0)));
    const std::vector<std::int64_t> shares = Shares(count, units);
    const Engine::Vector3 centre = TransformSpace::WorldPosition(GetGameObject());
    const Engine::Vector3 to = TransformSpace::WorldPosition(*targetOrNull.Get());
    Engine::Ref<PyramidScreenCounter> ticker = countTicker;
    for (std::int32_t j = 0; j < units; ++j) {
        Engine::GameObject* unit = Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
        if (unit == nullptr) continue;
        // A uniform point of the disc about the effect's centre.
        const float angle = Engine::Random::Range(0.0F, 2.0F * std::numbers::pi_v<float>);
        // The square root evens out the density over the area: the inner half of the radius is a
        // quarter of the disc, and only random values below 0.25 land there.
        const float distance = radius * std::sqrt(Engine::Random::Value());
        FlyRules::PlaceAt(*unit, centre + Engine::Vector3{distance * std::cos(angle), distance * std::sin(angle), 0});
        unit->GetTransform().localScale = Engine::Vector3{unitScaleFrom, unitScaleFrom, unitScaleFrom};
        // Successive units bend to alternating sides.
        const float bend = Engine::Random::Range(0.0F, bezierPower) * -sign;
        sign = -sign;
        FlyRules::Flight flight;
        flight.to = to;
        // The loop does not wait, so all units leave together, and each later one flies
        // flyFrequency longer. With the default values they arrive after 0.35, 0.47, 0.59 seconds
        // and so on.
        flight.seconds = flyDuration + static_cast<float>(j) * flyFrequency;
        flight.scaleTo = unitScaleTo;
        flight.ease = Engine::Ease::InSine;
        flight.shrinkSeconds = -1;
        flight.path = FlyRules::BentPath(TransformSpace::WorldPosition(*unit), to, bend);
        Engine::Ref<Engine::GameObject> piece(unit);
        const std::int64_t share = shares[static_cast<std::size_t>(j)];
        const std::string splash = splashTemplate;
        // The callback runs long after this iteration, so it captures copies and checks both
        // references again on arrival.
        FlyRules::Fly(*unit, flight, [piece, ticker, share, splash, to] {
            if (!splash.empty()) FlyRules::SplashAt(splash, nullptr, to);
            if (PyramidScreenCounter* counter = ticker.Get()) counter->SetCount(counter->Count() + share);
            if (Engine::GameObject* object = piece.Get()) Engine::Object::Destroy(object);
        });
    }
    if (Audio::AudioController* audio = Framework::Widgets::AudioOrNull()) audio->FadeOut(Audio::AudioType::Sfx, "CounterTick");
    FlyRules::Vibrate("CounterStop");
    // This is one flyFrequency longer than the last flight: with ten units and the default
    // timings, 1.55 seconds against 1.43. The units are children of this object, so it has to
    // outlast them.
    co_await Engine::WaitForSeconds(flyDuration + static_cast<float>(units) * flyFrequency);
    DestroySelf();
    FlyRules::Sound("ClosePopup");
}

void PyramidFx::DestroySelf() {
    // OnAnimationComplete is overridden to do nothing, so completion is reported here, for the
    // early exit as well as for the finished flight.
    Complete();
    if (!GetGameObject().IsDestroyRequested()) Engine::Object::Destroy(&GetGameObject());
}

void PyramidFx::OnCloned(const Engine::CloneMap& map) {
    WinEffectBase::OnCloned(map);
    targetOrNull = map.Map(targetOrNull);
    countTicker = map.Map(countTicker);
}

}  // namespace Varko::Pyramid
