#pragma once
// The content of the window that offers to switch the world shield on.

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemUnitView;
}

namespace Varko::Locations {

/// At the window's first frame: destroys the window when the world shield has neither price;
/// otherwise `buyForSomething` hears whether the offer must be bought with the alternative price
/// (the main price is shield tools the player lacks), `price` shows the alternative price, and
/// both captions get "hours": the shield's length in hours, as a plain decimal number. The
/// template's buttons call `OnGreenButton` (the main price) and `OnAltButton` (the alternative);
/// which one the player sees is the template's business through `buyForSomething`.
class EnableShieldWindow final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(EnableShieldWindow)

    EnableShieldWindow() = default;
    EnableShieldWindow(const EnableShieldWindow&) = default;

    /// Buys with the main price; nothing without a world shield.
    void OnGreenButton();
    /// Buys with the alternative price; nothing without a world shield.
    void OnAltButton();

    Engine::Ref<Framework::Inventory::ItemUnitView> price;
    Engine::Ref<Framework::TextFormatEntity> captionText1;
    Engine::Ref<Framework::TextFormatEntity> captionText2;
    Util::SerializableEvent<bool> buyForSomething{"buyForSomething"};

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::Locations
