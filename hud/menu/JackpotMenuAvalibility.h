#pragma once

#include "engine/scene/Object.h"
#include "hud/menu/JackpotAvailabilityBase.h"

namespace Engine {
class GameObject;
}

namespace Varko::Hud {

/// Shows the menu's jackpot entry only while the jackpot may be shown.
class JackpotMenuAvalibility final : public JackpotAvailabilityBase {
public:
    JackpotMenuAvalibility() = default;
    JackpotMenuAvalibility(const JackpotMenuAvalibility& other) : JackpotAvailabilityBase(other), jackpotButton(other.jackpotButton) {}
    ENGINE_CLONEABLE(JackpotMenuAvalibility)

    void OnCloned(const Engine::CloneMap& map) override { jackpotButton = map.Map(jackpotButton); }

    Engine::Ref<Engine::GameObject> jackpotButton;

protected:
    void Apply(bool canBeShowed) override;
};

}  // namespace Varko::Hud
