#pragma once
// The HUD's shield button: the player's shield tools and the world shield's state.

#include <cstdint>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::Effects {
class EffectSystem;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Locations {

class IShieldTools;
class LocationShieldList;

/// `count` shows the item "num": the player's location-shield tools; `WorldShieldTimerActive`
/// hears whether a world shield runs; the animator (when the button has one) gets "Attention"
/// (an offered world shield priced in shield tools the player has) and "Enabled" (a world shield
/// item exists). While the HUD bars are blocked by a reward presentation, changes wait for the
/// bars' unblock; a counter animation of shield tools redraws at once. A tap opens the window
/// that fits: wait-for-end, no-shields or the activation offer.
class LocationShieldButton final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(LocationShieldButton)

    LocationShieldButton() = default;
    /// A copy starts without subscriptions.
    LocationShieldButton(const LocationShieldButton& other);

    void OnClick();
    void Refresh();

    Util::SerializableEvent<bool> WorldShieldTimerActive{"WorldShieldTimerActive"};
    Engine::Ref<Framework::TextFormatEntity> count;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    [[nodiscard]] bool BarsBlocked() const;

    bool subscribed = false;
    LocationShieldList* list = nullptr;
    IShieldTools* tools = nullptr;
    Effects::EffectSystem* effects = nullptr;
    Engine::SubscriptionId toolsId = 0;
    Engine::SubscriptionId unblockId = 0;
    Engine::SubscriptionId counterId = 0;
    Engine::SubscriptionId updatedId = 0;
};

}  // namespace Varko::Locations
