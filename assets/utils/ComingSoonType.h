#pragma once

#include <cstdint>

namespace Varko::Util {

/// What a coming-soon notice announces.
enum class ComingSoonType : std::int32_t {
    Cup = 0,
};

}  // namespace Varko::Util
