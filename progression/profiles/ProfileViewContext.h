#pragma once
// What the profile views reach of the game context.

namespace Varko::Player {
class PlayerData;
}

namespace Varko::Profiles::VIew {

/// The object that the game context installs with `GameBehaviour::SetContext` implements it
/// next to `IViewContext`; the views find it by a cast.
class IProfileViewContext {
public:
    virtual ~IProfileViewContext() = default;
    /// The player's data, or null while it does not exist.
    [[nodiscard]] virtual Player::PlayerData* PlayerOrNull() = 0;
};

/// The installed context's player data, or null.
[[nodiscard]] Player::PlayerData* PlayerOrNull();

}  // namespace Varko::Profiles::VIew
