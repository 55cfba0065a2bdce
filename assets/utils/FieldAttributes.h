#pragma once
// Markers of data fields, read only by the editing tools.

#include <algorithm>

namespace Varko::Util {

/// The field holds a sorting-layer id.
struct SortingLayerIdAttribute {};

/// The field is edited as a bit mask of `NumBits` bits (clamped into 1..32).
struct BitMaskAttribute {
    static constexpr int MIN_BITS = 1;
    static constexpr int MAX_BITS = 32;

    constexpr explicit BitMaskAttribute(int numBits) : NumBits(std::clamp(numBits, MIN_BITS, MAX_BITS)) {}

    int NumBits;
};

}  // namespace Varko::Util
