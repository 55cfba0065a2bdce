#pragma once
// The component on every building view: its tap, its delayed appearance and its hide-and-destroy.

#include <functional>

#include "core/features/FieldItemLevel.h"
#include "core/features/FieldItemPosition.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "locations/model/FieldItemDecorMask.h"

namespace Engine {
class Animator;
}

namespace Varko::Locations {

/// A building view made from the location's building view set. A tap (pointer click on its
/// object) runs the click action with its position. The appearance delay runs on the game's
/// frame clock. The animator's triggers "appear" and "hide" belong to the view's template.
class FieldItemPawn final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(FieldItemPawn)

    static constexpr const char* TRIGGER_APPEAR = "appear";
    static constexpr const char* TRIGGER_HIDE = "hide";
    /// Delays below one frame at 60 frames per second are not worth hiding for.
    static constexpr float MIN_APPEAR_DELAY = 1.0F / 60.0F;

    /// Taken from its own object when the view is created.
    Engine::Ref<Engine::Animator> animator;
    /// Seconds until it appears; 0 when not delayed.
    float appearTimer = 0;
    std::function<void(FieldItemPosition)> clickAction;
    FieldItemPosition clickAactionArg;

    /// What the view shows (set in its template).
    FieldItemLevel Level;
    bool IsDamaged = false;
    FieldItemDecorMask DecorMask;

    void SetClickAction(std::function<void(FieldItemPosition)> action, FieldItemPosition position);
    /// Hides the view (scale 0, animator off) for `delay` seconds, then shows it with "appear";
    /// nothing below `MIN_APPEAR_DELAY`.
    void DelayAppearance(float delay);
    /// Fires "hide" (when there is an animator) and destroys the view's object `destroyDelay`
    /// seconds later.
    void HideAndDestroy(float destroyDelay);
    /// The tap: runs the click action with its position, when set.
    void OnClick();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Varko::Locations
