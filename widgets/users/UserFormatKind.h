#pragma once

#include <cstdint>

namespace Varko::Framework::Users {

/// Which record a user widget shows.
enum class UserFormatKind : std::int32_t {
    None = 0,
    Me = 1000,
    User = 2000,
};

}  // namespace Varko::Framework::Users
