#pragma once
// The root component of every pop-up: counted while enabled, sorted above older pop-ups.

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/ViewEntity.h"

namespace Varko::Core {

/// Marks the root of a pop-up.
///
/// - While enabled it counts itself in `NumActivePopUps` (unless `noCounters`); a destroyed pop-up
///   is disabled first and so uncounted.
/// - On creation it makes an entity in the game's entity-component world carrying `PopUpRoot` and
///   its scene node, through which `PopUpSortingSystem` shifts its sorting orders above the
///   pop-ups already open; the entity goes with the component. It never carries `Enabled`.
///
/// Main thread only.
class PopUp : public Framework::ViewEntity {
public:
    /// The animator state that plays the hide-and-destroy animation.
    static constexpr const char* HIDE_AND_DESTROY_STATE = "HideAndDestroy";

    PopUp();
    /// A copy starts without a started hide-and-destroy animation.
    PopUp(const PopUp& other);
    ENGINE_CLONEABLE(PopUp)

    /// Bound in templates: plays the "HideAndDestroy" animation when the object's animator has
    /// that state on layer 0 (once), otherwise destroys the object at once.
    void HideAndDestroy();
    /// Bound to the end event of the "HideAndDestroy" animation: destroys the object once that
    /// animation was started.
    void OnAnimationComplete();

    [[nodiscard]] bool ShouldDestroy() const { return shouldDestroy; }

    /// Authored: when true the pop-up is not counted in `NumActivePopUps`.
    bool noCounters = false;

protected:
    /// The entity gets `PopUpRoot` and the scene node instead of the plain view entity.
    void OnCreateEntity() override;
    /// Count instead of tagging `Enabled`.
    void OnEnable() override;
    void OnDisable() override;
    /// Logs "[PopUp] closed <name>": the one line every window's close writes.
    void OnDestroy() override;

private:
    bool shouldDestroy = false;
};

/// Counts a notice in `NumActiveNotifications` while it is enabled. A notice has no backdrop:
/// the image a pop-up root carries takes no touches on a notice's root.
class Notification : public Framework::GameBehaviour {
public:
    Notification() = default;
    ENGINE_CLONEABLE(Notification)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Varko::Core
