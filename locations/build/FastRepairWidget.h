#pragma once
// The control that repairs the active location in one step with a repair tool, or opens the
// repair-tool shop when the player has none.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
class GameObject;
}
namespace Varko::Effects {
class EffectSystem;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Locations {

class LocationManager;

/// Refresh: a fast repair is possible when the player has a repair-tool entry and the active
/// location can be fast-repaired; `root` shows while the count is above 0, the label shows the
/// count (item "num"), `plus` shows while it is possible with no tools. The template keeps `plus`
/// outside `root`, so a tool entry of 0 hides `root` while `plus` shows. Tool and location
/// changes wait while the HUD bars are blocked (until `evBarUnblock` or a repair-tool counter
/// animation). A tap repairs, or opens the repair-tool special shop without tools.
class FastRepairWidget final : public Framework::GameBehaviour {
public:
    FastRepairWidget() = default;
    FastRepairWidget(const FastRepairWidget& other);
    ENGINE_CLONEABLE(FastRepairWidget)
    void OnCloned(const Engine::CloneMap& map) override;

    void Refresh();
    void OnTap();

    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Framework::TextFormatEntity> label;
    Engine::Ref<Engine::GameObject> plus;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool BarsBlocked() const;

    Features::IPlayerData* player = nullptr;
    LocationManager* locations = nullptr;
    Effects::EffectSystem* effects = nullptr;
    Engine::SubscriptionId toolsId = 0;
    Engine::SubscriptionId locationId = 0;
    Engine::SubscriptionId unblockId = 0;
    Engine::SubscriptionId counterId = 0;
};

}  // namespace Varko::Locations
