#pragma once
// What a user widget shows: the own record, or one user's by id.

#include <cstdint>

#include "widgets/users/UserFormatKind.h"

namespace Varko::Framework::Users {

/// A plain value, so screen data can hold one.
struct UserFormat {
    UserFormatKind kind = UserFormatKind::None;
    std::int64_t UserId = 0;

    /// Kind `Me`, id 0.
    [[nodiscard]] static UserFormat Me() { return {UserFormatKind::Me, 0}; }
    /// Kind `User` with the id.
    [[nodiscard]] static UserFormat FromUserId(std::int64_t id) { return {UserFormatKind::User, id}; }

    friend bool operator==(const UserFormat&, const UserFormat&) = default;
};

}  // namespace Varko::Framework::Users
