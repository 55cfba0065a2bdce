#pragma once
// The flight of a reward window's rewards to their HUD places: trails, one splash per place, and
// a layer that outlives the closing window.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Engine {
class GameObject;
}

namespace Varko::Locations {

/// Each reward's container flies along a bent arc (power `bezierPower`) from where it stands to
/// the HUD place of its kind (`Effects::RewardPlaces`, else the window), shrinking to 0.3 on the
/// way and to 0 after; the first flight that lands on a place plays the splash there. The flights
/// run in a layer lifted out of the window (kept for `layerSeconds`), so they go on while the
/// window hides and goes. Main thread only.
class RewardFlights final {
public:
    struct Style {
        float seconds = 0.6F;
        float bezierPower = -0.15F;
        Engine::Ease ease = Engine::Ease::InSine;
        /// Template path copied under each flying container as its first child (none when empty).
        std::string trailTemplate;
        /// Template path copied into the layer where a place is first reached (none when empty).
        std::string splashTemplate;
    };

    /// `layer` (the window's own node when null) is moved out of `window` when it is inside it.
    RewardFlights(Engine::GameObject& window, Engine::GameObject* layer, Style style, float layerSeconds);

    /// Starts one container's flight after `delay` seconds.
    void Launch(Engine::GameObject& container, const BrisenKovald::Server::ItemOrBonus& reward, float delay);

    [[nodiscard]] Engine::GameObject* Layer() const { return layer.Get(); }
    /// The places not reached yet.
    [[nodiscard]] std::size_t PlacesAwaited() const { return awaiting->size(); }

private:
    Engine::Ref<Engine::GameObject> window;
    Engine::Ref<Engine::GameObject> layer;
    Style style;
    std::shared_ptr<std::vector<Engine::Ref<Engine::GameObject>>> awaiting = std::make_shared<std::vector<Engine::Ref<Engine::GameObject>>>();
};

}  // namespace Varko::Locations
