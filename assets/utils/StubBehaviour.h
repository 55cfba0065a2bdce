#pragma once

#include "engine/scene/Component.h"

namespace Varko::Util {

/// An empty component whose only work is to host frame-stepped routines: one sits on the
/// persistent scene object "Game", and one on each temporary object made for an isolated routine.
class StubBehaviour final : public Engine::Component {
public:
    StubBehaviour() = default;
    ENGINE_CLONEABLE(StubBehaviour)
};

}  // namespace Varko::Util
