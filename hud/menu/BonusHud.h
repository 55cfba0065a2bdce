#pragma once

#include "engine/scene/Component.h"

namespace Varko::Hud {

/// A marker of the HUD template; nothing looks it up.
class BonusHud final : public Engine::Component {
public:
    BonusHud() = default;
    ENGINE_CLONEABLE(BonusHud)
};

}  // namespace Varko::Hud
