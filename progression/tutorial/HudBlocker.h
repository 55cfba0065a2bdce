#pragma once
// The receiver of "HideAndDestroy" on step hints that block the HUD.

#include "engine/scene/Component.h"

namespace Varko::Tutorial {

/// The receiver of "HideAndDestroy" on step hints that block the HUD.
class HudBlocker : public Engine::Component {
public:
    ENGINE_CLONEABLE(HudBlocker)
    HudBlocker();
    HudBlocker(const HudBlocker& other) : Engine::Component(other) {}
    void HideAndDestroy();
};

}  // namespace Varko::Tutorial
