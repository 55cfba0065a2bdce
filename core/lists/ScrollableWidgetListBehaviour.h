#pragma once
// The scene component that carries a scrollable widget list's settings and its frame hooks.

#include "core/lists/OneShotEvent.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace Varko::Framework {

/// Settings of one scrollable widget list, set on the screen's scene object.
///
/// Each frame (at the update stage) it runs and drops the handlers queued on `onNextUpdate`. It
/// raises `onRectDimensionsChange` at the first update or late update that finds its rectangle at
/// another size than the one last seen (from the moment it was enabled); the canvas lays out at
/// the late-update stage, so a resize is seen in the same frame. Threads: main thread only.
class ScrollableWidgetListBehaviour : public Engine::Component {
public:
    ENGINE_CLONEABLE(ScrollableWidgetListBehaviour)

    /// Template row; carries the widget component; its size along the axis is the nominal item
    /// size.
    Engine::Ref<Engine::GameObject> item;
    /// The object whose children are the rows; its spacing and padding are read.
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> itemContainer;
    /// Shadow copied into the pinned row; its colour's alpha is the shadow's full alpha.
    Engine::Ref<Engine::Image> bottomShadow;
    /// Background under the pinned row; its alpha follows the shadow's.
    Engine::Ref<Engine::Image> myBackground;
    Engine::Ref<Engine::ScrollRect> scroll;
    /// The scroll view's own size follows its content, within minSize .. maxSize.
    bool preferredSize = false;
    int minSize = 0;
    /// 0 or less disables preferredSize.
    int maxSize = 0;
    /// Padding after the pinned row, and how early the pinned row shows (units).
    int myPadding = 0;
    float myMaxScale = 1.07F;
    /// Growth of the pinned row's scale per unit the own row lies beyond the far edge.
    float myScaleVelocity = 0.02F;
    /// Growth of the shadow's and the background's alpha per such unit.
    float myShadowVelocity = 0.1F;
    float myShadowSpacing = -8.0F;
    float myShadowSpacingMin = 0.0F;

    /// Raised whenever the component's rectangle changes size.
    Engine::ComponentEvent<> onRectDimensionsChange;
    /// One-shot handlers run at the component's next per-frame step.
    OneShotEvent onNextUpdate;

    void OnCloned(const Engine::CloneMap& map) override;

    /// Checks the rectangle's size now and raises `onRectDimensionsChange` when it changed.
    void CheckRectDimensions();

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Vector2 m_lastSize{};
};

}  // namespace Varko::Framework
