#pragma once
// Parts that code-built window templates share: children, formatted labels, bound buttons and a
// vertical list of pooled rows.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/scene/GameObject.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"

namespace Engine {
class TextLabel;
}
namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
class TextFormatEntity;
}

namespace Varko::Core {

struct TemplateParts final {
    TemplateParts() = delete;

    /// A child with a rect, inactive when `active` is false.
    static Engine::GameObject& Child(Engine::GameObject& parent, std::string name, bool active = true);
    /// A child with a rect placed at `at`.
    static Engine::GameObject& At(Engine::GameObject& parent, std::string name, Engine::Vector2 at);
    /// A child with a rect of `size`.
    static Engine::GameObject& Rect(Engine::GameObject& parent, std::string name, Engine::Vector2 size);
    /// A label child whose text is composed from `format`.
    static Framework::TextFormatEntity& Format(Engine::GameObject& parent, const char* name, const char* format);
    /// A button child with a caption; a click runs `onClick` with the button.
    static Engine::GameObject& Button(Engine::GameObject& parent, const char* name, const char* caption,
                                      ClickBinding::Handler onClick);
    /// The pop-up root (`PopUpTemplates::Root`) with the window view `View` on it, given the usual
    /// show and hide sounds and a "Title" label (`PopUpTemplates::Dress`).
    template <typename View>
    static View& Window(Engine::GameObject& root, const char* title) {
        PopUpTemplates::Root(root);
        auto* view = root.AddComponent<View>();
        PopUpTemplates::Dress(*view, title);
        return *view;
    }
    /// A button child whose click calls `method` on the closest `T` above it.
    template <typename T>
    static Engine::GameObject& BoundButton(Engine::GameObject& parent, const char* name, const char* caption,
                                           void (T::*method)()) {
        return Button(parent, name, caption, [method](Engine::GameObject& self) {
            if (T* owner = self.GetComponentInParent<T>()) (owner->*method)();
        });
    }
    /// A vertical scroll view `name` of `size` with one row `rowName` of `rowSize`, built by
    /// `buildRow`, 10 apart.
    static Framework::ScrollableWidgetListBehaviour& VerticalList(Engine::GameObject& parent, const char* name,
                                                                  Engine::Vector2 size, Engine::Vector2 rowSize,
                                                                  const std::function<void(Engine::GameObject& row)>& buildRow,
                                                                  const char* rowName = "Row");
};

}  // namespace Varko::Core
