#include "locations/map/Wave.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Varko::Locations {

void Wave::Awake() { mesh = GetComponent<Engine::MeshRenderer>(); }

void Wave::Start() {
    phaseOffset = Engine::Random::Value();
    origY = GetGameObject().GetTransform().localPosition.y;
}

void Wave::Update() {
    const double t = Engine::Time::TimeSinceStartAsDouble();
    const auto fraction = [](double value) { return static_cast<float>(value - std::floor(value)); };
    const float h = fraction(horzSpeed * t);
    const float v = fraction(vertSpeed * t);
    GetGameObject().GetTransform().localPosition.y = origY + amplitude * std::sin((phaseOffset + v) * TAU);
    if (Engine::MeshRenderer* renderer = mesh.Get()) {
        renderer->SetPropertyBlockVector("_MainTex_ST", {1, 1, -(phaseOffset + h), 0});
    }
}

}  // namespace Varko::Locations
