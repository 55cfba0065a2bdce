#pragma once
// What a feature's view asks of the embedded view that shows one player.

#include <cstdint>

namespace Varko::Features {

/// A scene component that shows one user by id (the user directory's widget implements it), so
/// a view of a feature that cannot reach the directory finds it by a cast. Main thread only.
class IUserView {
public:
    virtual ~IUserView() = default;
    /// Shows the user with this id.
    virtual void ShowUser(std::int64_t userId) = 0;
    /// Shows or hides the user's avatar.
    virtual void AvatarSetActive(bool active) = 0;

protected:
    IUserView() = default;
    IUserView(const IUserView&) = default;
    IUserView& operator=(const IUserView&) = default;
};

}  // namespace Varko::Features
