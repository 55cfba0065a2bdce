#pragma once
// The trigger area of the shop window's strip: a tab lights up while its page is inside.

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"

namespace Varko::Shop::View {

/// A collider carrying a `TabReference` that enters the area selects that tab; leaving it
/// deselects it. Colliders without a reference are ignored.
class ShopPageTrigger final : public Engine::Component, public Engine::ITriggerListener2D {
public:
    ENGINE_CLONEABLE(ShopPageTrigger)

    void OnTriggerEnter2D(Engine::BoxCollider2D& other) override;
    void OnTriggerExit2D(Engine::BoxCollider2D& other) override;
};

}  // namespace Varko::Shop::View
