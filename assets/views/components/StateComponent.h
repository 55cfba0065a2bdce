#pragma once

#include "assets/views/components/ResettableComponent.h"

namespace Varko::Util::Components {

/// A resettable view that never repaints when a model changes: it marks itself invalid
/// (`InvalidateState`) and repaints (`OnUpdateState`) at most once per frame, in its per-frame
/// hook, or at once when it is enabled. A disposed component keeps the mark but never repaints;
/// after the next `Expose` it repaints in the first frame (or enable) in which it is live.
/// While nothing marks it, a view without an update hook of its own is off the update stage (the
/// mark puts it back), so an unchanged view costs nothing per frame; one with its own hook calls
/// `UpdateState` there. Derived views call the base first in `OnEnable` and `OnDisable`.
class StateComponent : public ResettableComponent {
public:
    [[nodiscard]] bool IsStateInvalid() const { return invalidState; }
    /// Marks the view for repaint.
    void InvalidateState() {
        invalidState = true;
        ResumeUpdates();
    }
    /// When marked and live: clears the mark and runs `OnUpdateState` once.
    void UpdateState();

protected:
    StateComponent() = default;
    StateComponent(const StateComponent&) = default;

    void OnEnable() override;
    void OnDisable() override {}

    /// The repaint.
    virtual void OnUpdateState() {}

private:
    void Update() override;

    bool invalidState = false;
};

}  // namespace Varko::Util::Components
