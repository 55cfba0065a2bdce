#pragma once

#include <cstdint>

namespace Varko::Core {

/// The variant of a packed item type as data assets store it; `None` means no variant.
enum class PackedTypeSubIndex : std::int32_t {
    None = -1,
    Zero = 0,
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
};

}  // namespace Varko::Core
