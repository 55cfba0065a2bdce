#pragma once
// The build panel's drag surface: a vertical swipe moves the panel a state up or down.

#include "core/views/framework/GameBehaviour.h"

namespace Engine {
struct PointerEventData;
}

namespace Varko::Locations {

/// On the drag surface below a `BuildPanel`: at the end of a drag, a pointer that ended above
/// where it went down (by more than `MIN_SWIPE` pixels) calls `BuildPanel::OnDragUp`, one below
/// `OnDragDown`; a shorter drag changes nothing. Main thread only.
class BuildPanelDrag final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BuildPanelDrag)
    static constexpr float MIN_SWIPE = 20.0F;

    void OnEndDrag(const Engine::PointerEventData& data);

protected:
    void Awake() override;
};

}  // namespace Varko::Locations
