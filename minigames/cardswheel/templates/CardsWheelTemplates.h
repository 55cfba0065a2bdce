#pragma once
// The code-built template of the cards wheel window.

#include <cstddef>

namespace Engine {
class GameObject;
}

namespace Varko::CardsWheel::Templates {

/// The window the game configuration's `CardsWheel` names: the wheel of `SectorCount` sectors
/// with the prize wheel's selector and rim points, the info label, the reward title and strip,
/// the two price displays, the advert count and the buttons ("ButtonFreeSpin", "ButtonSpin",
/// "ButtonSpinPanel", "ButtonAdvert", "ButtonCollect", "ButtonClose", "ButtonDiamonds",
/// "ButtonCoins").
struct CardsWheelTemplates final {
    CardsWheelTemplates() = delete;

    static constexpr std::size_t SectorCount = 6;
    static constexpr std::size_t StripPlaces = 6;

    static void BuildWindow(Engine::GameObject& root);
};

}  // namespace Varko::CardsWheel::Templates
