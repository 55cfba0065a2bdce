#pragma once
// The object tree of a vertical scroll list, for code-built templates.

#include "engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Varko::Framework {

class ScrollableWidgetListBehaviour;

/// A child `name` of `parent` holding a vertical scroll view (viewport, content sized to its rows,
/// vertical layout with `spacing`) with one template row "Row" of `rowSize`, and the list
/// behaviour over them. The caller puts the row's widget on `Row()`.
struct ScrollListTemplate final {
    ScrollListTemplate() = delete;

    [[nodiscard]] static ScrollableWidgetListBehaviour& Vertical(Engine::GameObject& parent, const char* name,
                                                                 Engine::Vector2 size, Engine::Vector2 rowSize, float spacing);
    /// The template row of a list made by `Vertical`.
    [[nodiscard]] static Engine::GameObject& Row(ScrollableWidgetListBehaviour& list);
};

}  // namespace Varko::Framework
