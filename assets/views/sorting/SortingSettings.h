#pragma once

#include "engine/scene/Component.h"

namespace Varko::Util {

/// Serialised sorting values for the renderer on the same object. `ApplySettings` runs when a
/// value is edited; at run time the component does nothing (the renderer keeps its saved values).
class SortingSettings final : public Engine::Component {
public:
    ENGINE_CLONEABLE(SortingSettings)

    int layer = 0;  ///< the engine's sorting-layer id
    int order = 0;

    void ApplySettings();
};

}  // namespace Varko::Util
