#pragma once
// One sector of the jackpot wheel.

#include <string_view>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Jackpot {

/// A sector's prize, drawn on the wheel's render layer "JackpotRoulette" with the wheel's sorting;
/// animator bool "Highlight", trigger "Win" (the win animation calls `OnWinEnd`).
class JackpotRouletteSectorView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(JackpotRouletteSectorView)

    JackpotRouletteSectorView();
    JackpotRouletteSectorView(const JackpotRouletteSectorView&) = default;

    /// Shows the prize (none: nothing) on the roulette's layer with the given sorting.
    void SetView(const BrisenKovald::Server::ItemOrBonus* prize, std::string_view sortLayerName, int wheelSortingOrder);
    [[nodiscard]] bool Highlight() const;
    void SetHighlight(bool value);
    /// Fires "Win"; false without an animator.
    bool Win();
    Engine::Routine WinAsync();
    /// Animation event at the end of the win animation.
    void OnWinEnd();
    [[nodiscard]] bool IsWinAnimation() const { return isWinAnimation; }

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemOrBonusView;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool isWinAnimation = false;
};

}  // namespace Varko::Jackpot
