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
    /// The map's way to the slot machine, where energy goes, and the map's location-shield button.
    static constexpr std::string_view BanditGlobalMapTag = "Varko/UI/BanditGlobalMap";
    static constexpr std::string_view LocationShieldsBarTag = "Varko/UI/LocationShieldsBar";

    /// The delivery's table of the HUD tags its carriers fly to: an item unit by its item type, a
    /// bonus by its bonus type; the level avatar for any other type, a missing value or an empty unit.
    [[nodiscard]] static std::string_view TargetTag(const BrisenKovald::Server::ItemOrBonus* itemOrBonus);

    /// The HUD object a reward flight of this kind ends on: gold bars the jackpot bar, coins the
    /// coins bar, energy the map's slot machine, location shields their bar, mini-tournament tokens
    /// its icon; the level avatar for any other item type, a bonus, a missing argument or a missing
    /// object; none when the avatar is missing too.
    [[nodiscard]] static Engine::GameObject* GetPlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* itemOrBonus);
};

}  // namespace Varko::Effects
