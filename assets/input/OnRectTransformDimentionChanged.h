#pragma once
// Tells code when its rectangle changes size.

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Varko::Util::UI {

/// The size is compared in every late frame step (this engine has no size-change callback);
/// the first comparison after enabling takes the size without reporting it.
class OnRectTransformDimentionChanged : public Engine::Component {
public:
    ENGINE_CLONEABLE(OnRectTransformDimentionChanged)
    OnRectTransformDimentionChanged() = default;
    /// Code subscribers are not copied.
    OnRectTransformDimentionChanged(const OnRectTransformDimentionChanged& other) : Component(other) {}

    Engine::Event<Engine::RectTransform*> OnChanged;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::Vector2 lastSize{};
    bool known = false;
};

}  // namespace Varko::Util::UI
