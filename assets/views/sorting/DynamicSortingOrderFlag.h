#pragma once

#include "engine/scene/Component.h"

namespace Varko::Util {

/// Marks the root of a subtree that `DynamicSortingOrder` has already rebased.
class DynamicSortingOrderFlag final : public Engine::Component {
public:
    ENGINE_CLONEABLE(DynamicSortingOrderFlag)
};

}  // namespace Varko::Util
