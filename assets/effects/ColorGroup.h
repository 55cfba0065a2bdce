#pragma once
// One tint for every sprite and world-space label of a subtree.

#include <set>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
class WorldRichTextLabel;
}  // namespace Engine

namespace Varko::Util {

/// Members are added with their colour at that moment as their base colour and never removed;
/// members that no longer exist are skipped. Only a change in the number of direct children
/// triggers a rescan (checked when enabled and in every late frame step), and a colour changed
/// behind the property (an animation) is applied at the next late frame step.
class ColorGroup : public Engine::Component {
public:
    ENGINE_CLONEABLE(ColorGroup)
    ColorGroup() = default;
    /// A copy collects its own members.
    ColorGroup(const ColorGroup& other) : Component(other), color(other.color) {}

    /// Animated values are written here directly.
    Engine::Color color{1, 1, 1, 1};

    [[nodiscard]] Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value);
    bool AddObject(Engine::GameObject* object);
    bool AddSprites(Engine::GameObject* object);
    bool AddTexts(Engine::GameObject* object);
    void UpdateColor();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Check();

    template <typename T>
    struct Member {
        Engine::Ref<T> ref;
        Engine::Color base;
    };
    std::vector<Member<Engine::SpriteRenderer>> sprites;
    std::vector<Member<Engine::WorldRichTextLabel>> texts;
    std::set<int> members;  // instance ids
    Engine::Color prevColor{1, 1, 1, 1};
    std::size_t processedChildCount = 0;
    bool scanned = false;
};

}  // namespace Varko::Util
