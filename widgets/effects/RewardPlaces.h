#pragma once
// Where on the HUD a reward flies to.

#include <string_view>

namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Engine {
class GameObject;
}

namespace Varko::Effects {

/// The HUD places of rewards, found by tag. Main thread only.
class RewardPlaces final {
public:
    RewardPlaces() = delete;
    static constexpr std::string_view LevelAvatarTag = "Varko/UI/LevelAvatar";

    /// The HUD object a reward of this kind flies to; the level avatar for a bonus, a missing
    /// argument or a missing object; none when the avatar is missing too.
    [[nodiscard]] static Engine::GameObject* GetPlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* itemOrBonus);
};

}  // namespace Varko::Effects
