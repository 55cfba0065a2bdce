#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::ShakeSettings;
using Engine::ShakeTweens;
using Engine::Tween;
using Engine::TweenManager;
using Engine::Vector3;

constexpr float kDelta = 0.05F;

/// A shake kind: starts it, and reads what it moves as three numbers.
struct Kind {
    std::string name;
    std::shared_ptr<Tween> (*start)(GameObject&, const ShakeSettings&);
    std::function<Vector3(const GameObject&)> read;
    /// What the object shows for an offset of the path, from where it stood.
    std::function<Vector3(const GameObject&, Vector3)> expect;
};

Vector3 Position(const GameObject& object) { return object.GetTransform().localPosition; }
Vector3 Rotation(const GameObject& object) {
    const Engine::Quaternion q = object.GetTransform().localRotation;
    return {q.x, q.y, q.z};
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"position", &ShakeTweens::ShakePosition, Position,
         [](const GameObject& origin, Vector3 offset) { return Position(origin) + offset; }},
        {"rotation", &ShakeTweens::ShakeRotation, Rotation,
         [](const GameObject& origin, Vector3 offset) {
             const Engine::Quaternion q = Engine::Multiply(origin.GetTransform().localRotation, Engine::QuaternionFromEuler(offset));
             return Vector3{q.x, q.y, q.z};
         }},
        {"position x y", &ShakeTweens::ShakeLocalPositionXY, Position,
         [](const GameObject& origin, Vector3 offset) { return Position(origin) + Vector3{offset.x, offset.y, 0}; }},
    };
    return kinds;
}

class ShakeTest : public VarkoTest::EngineTest {
protected:
    ~ShakeTest() override { TweenManager::Default().KillAll(); }

    /// Shakes `object` from `seed` to its end, frame by frame, and checks every frame against the
    /// path the same seed draws; answers the tween the shake ran on.
    Tween* ShakeAndCompare(const Kind& kind, GameObject& object, const ShakeSettings& settings, std::uint32_t seed) {
        Engine::Random::InitState(seed);
        const Engine::ShakePath path(settings);
        GameObject* origin = GameObject::Create("Origin");
        origin->GetTransform() = object.GetTransform();
        Engine::Random::InitState(seed);
        Tween* tween = kind.start(object, settings).get();
        const int frames = static_cast<int>(settings.duration / kDelta) + 2;
        for (int frame = 1; frame <= frames; ++frame) {
            TweenManager::Default().Update(kDelta, kDelta);
            const float progress = std::min(static_cast<float>(frame) * kDelta / settings.duration, 1.0F);
            const Vector3 expected = kind.expect(*origin, path.Evaluate(progress));
            const Vector3 shown = kind.read(object);
            EXPECT_NEAR(shown.x, expected.x, 1e-4F) << kind.name << " frame " << frame;
            EXPECT_NEAR(shown.y, expected.y, 1e-4F) << kind.name << " frame " << frame;
            EXPECT_NEAR(shown.z, expected.z, 1e-4F) << kind.name << " frame " << frame;
        }
        EXPECT_FALSE(tween->IsActive()) << kind.name << ": over at its end";
        return tween;
    }
};

TEST_F(ShakeTest, AShakeRunOnAnEndedOneMovesAsAFreshShakeAndAHeldOneIsNotTaken) {
    GameObject* first = GameObject::Create("First");
    first->GetTransform().localPosition = {3, 4, 5};
    first->GetTransform().localRotation = Engine::QuaternionFromEuler({10, 20, 30});
    GameObject* second = GameObject::Create("Second");
    second->GetTransform().localPosition = {-1, 2, 7};

    // Each kind after another kind's ended shake: the kept tween must forget what it moved.
    const ShakeSettings strong{0.5F, {4, 3, 2}, 10, 90, false, true};
    const ShakeSettings snapped{0.8F, {9, 9, 9}, 20, 30, true, false};
    Tween* ran = nullptr;
    std::uint32_t seed = 11;
    for (const Kind& kind : Kinds()) {
        for (GameObject* object : {first, second}) {
            Tween* now = ShakeAndCompare(kind, *object, object == first ? strong : snapped, ++seed);
            if (ran != nullptr) {
                EXPECT_EQ(now, ran) << kind.name << ": the ended shake's tween runs the next";
            }
            ran = now;
        }
    }

    // A caller's settings and callbacks stay with its shake; a tween still held is not taken.
    int kills = 0;
    std::shared_ptr<Tween> held = ShakeTweens::ShakePosition(*first, strong);
    held->SetDelay(10).OnKill([&] { ++kills; });
    EXPECT_EQ(held.get(), ran);
    held->Kill();
    TweenManager::Default().Update(kDelta, kDelta);
    EXPECT_EQ(kills, 1);
    Tween* other = ShakeAndCompare(Kinds()[0], *second, strong, 99);
    EXPECT_NE(other, held.get()) << "held by its caller";
    Tween* released = held.get();
    held.reset();
    EXPECT_EQ(ShakeAndCompare(Kinds()[0], *second, strong, 100), released) << "no delay, no callback carried over";
    EXPECT_EQ(kills, 1);

    // A shake whose object dies stops quietly; its tween serves the next shake.
    Tween* dying = ShakeTweens::ShakePosition(*first, strong).get();
    TweenManager::Default().Update(kDelta, kDelta);
    Engine::Object::DestroyImmediate(first);
    TweenManager::Default().Update(kDelta, kDelta);
    EXPECT_FALSE(dying->IsActive());
    EXPECT_EQ(ShakeAndCompare(Kinds()[1], *second, snapped, 101), dying);
}

}  // namespace
