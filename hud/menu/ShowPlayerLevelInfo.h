#pragma once

#include "core/views/framework/GameBehaviour.h"

namespace Varko::Hud {

/// The level avatar's action: the level-up pop-up while a level prize waits, else the profile.
class ShowPlayerLevelInfo final : public Framework::GameBehaviour {
public:
    ShowPlayerLevelInfo() = default;
    ENGINE_CLONEABLE(ShowPlayerLevelInfo)

    void ShowPopup();
};

}  // namespace Varko::Hud
