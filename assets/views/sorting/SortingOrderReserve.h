#pragma once

#include "engine/scene/Component.h"

namespace Varko::Util {

/// A (sorting layer, sorting order) pair that stands for content drawn later on that layer; the
/// pop-up sorting shifts it and counts it in the layer's used range like a renderer's order.
class SortingOrderReserve final : public Engine::Component {
public:
    ENGINE_CLONEABLE(SortingOrderReserve)

    [[nodiscard]] int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int layerId) { sortingLayer = layerId; }
    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    int sortingLayer = 0;  ///< the engine's sorting-layer id
    int sortingOrder = 0;
};

}  // namespace Varko::Util
