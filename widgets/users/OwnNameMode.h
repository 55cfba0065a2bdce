#pragma once

#include <cstdint>

namespace Varko::Framework::Users {

/// Whether a widget of the own record shows a fixed text in place of the own name.
enum class OwnNameMode : std::int32_t {
    None = 0,
    /// Only while the own name is empty.
    OverrideDefault = 1,
    /// Always.
    OverrideAll = 2,
};

}  // namespace Varko::Framework::Users
