#pragma once
// What the friends list needs of the user-info directory: a game user's public record by id.

#include <cstdint>
#include <memory>
#include <string>

namespace Varko::Services {

/// A game user's public data as far as the friends list reads it; filled by the directory on
/// demand, so the name may still be empty.
class IUserInfo {
public:
    virtual ~IUserInfo() = default;
    [[nodiscard]] virtual std::int64_t Id() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
};

class IUserInfoDirectory {
public:
    virtual ~IUserInfoDirectory() = default;
    /// The record of `userId` (for 0 an empty record); never null.
    [[nodiscard]] virtual std::shared_ptr<IUserInfo> GetUserInfo(std::int64_t userId) = 0;
};

}  // namespace Varko::Services
