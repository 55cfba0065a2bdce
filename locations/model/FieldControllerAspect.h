#pragma once
// The player's single field controller item.

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Locations {

/// Its one action collects the defence rewards of every location at once (the VIP
/// auto-collect); the server answers with `LocationDefenceBonusAll`.
class FieldControllerAspect final : public Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(FieldControllerAspect, fieldController)

    /// The item action `Collect`, without arguments.
    void Collect();
};

}  // namespace Varko::Locations
