#pragma once
// The code-built templates of the collect minigame: its screen and its offer pop-up.

namespace Engine {
class GameObject;
}

namespace Varko::Collecting::View {
class BoxesGroupView;
}

namespace Varko::Collecting::Templates {

struct CollectingTemplates final {
    CollectingTemplates() = delete;

    /// World units between the centres of two boxes, and a box's side.
    static constexpr float BoxSpacing = 300;
    static constexpr float BoxSize = 200;

    /// Under `parent`: "Boxes" with the group view and its three boxes "Box0".."Box2" (animator,
    /// 2D collider, mesh renderer, effects), left to right.
    static View::BoxesGroupView& BuildField(Engine::GameObject& parent);
};

}  // namespace Varko::Collecting::Templates
