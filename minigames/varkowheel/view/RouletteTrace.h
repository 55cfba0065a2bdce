#pragma once
// A trail that lags behind the wheel's selector.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Varko::VarkoWheel::View {

/// After every update its rotation moves towards its target's by `factor` of the way.
class RouletteTrace final : public Engine::Component {
public:
    ENGINE_CLONEABLE(RouletteTrace)
    RouletteTrace() = default;
    RouletteTrace(const RouletteTrace&) = default;
    void OnCloned(const Engine::CloneMap& map) override { target = map.Map(target); }

    Engine::Ref<Engine::GameObject> target;
    float factor = 0.7F;

protected:
    void LateUpdate() override;
};

}  // namespace Varko::VarkoWheel::View
