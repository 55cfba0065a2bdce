/*
 * Provides the small building steps of window templates. Child makes an object with a rect, and
 * the placed, sized and button variants build on it; labels are left to PopUpTemplates and lists
 * to ScrollListTemplate. Objects are attached to their parent on creation, and the returned
 * references serve further set-up.
 */
#include "popups/templates/TemplateParts.h"

#include "assets/text/TextFormatEntity.h"
#include "core/lists/ScrollListTemplate.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/templates/PopUpTemplates.h"

namespace Varko::Core {

using Engine::GameObject;

GameObject& TemplateParts::Child(GameObject& parent, std::string name, bool active) {
    GameObject* child = GameObject::Create(std::move(name), &parent);
    child->AddComponent<Engine::RectTransform>();
    if (!active) child->SetActive(false);
    return *child;
}

GameObject& TemplateParts::At(GameObject& parent, std::string name, Engine::Vector2 at) {
    GameObject& child = Child(parent, std::move(name));
    // Child has just added the RectTransform, so the lookup needs no null check.
    child.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
    return child;
}

GameObject& TemplateParts::Rect(GameObject& parent, std::string name, Engine::Vector2 size) {
    GameObject& child = Child(parent, std::move(name));
    child.GetComponent<Engine::RectTransform>()->SetSizeDelta(size);
    return child;
}

Framework::TextFormatEntity& TemplateParts::Format(GameObject& parent, const char* name, const char* format) {
    return PopUpTemplates::ComposedLabel(parent, name, format);
}

GameObject& TemplateParts::Button(GameObject& parent, const char* name, const char* caption, ClickBinding::Handler onClick) {
    GameObject& button = Child(parent, name);
    button.AddComponent<Engine::Button>();
    // ClickBinding looks for a Button on its own object in OnEnable, so the Button is added first.
    button.AddComponent<ClickBinding>(std::move(onClick));
    PopUpTemplates::Label(button, "Caption", caption);
    return button;
}

Framework::ScrollableWidgetListBehaviour& TemplateParts::VerticalList(GameObject& parent, const char* name, Engine::Vector2 size,
                                                                      Engine::Vector2 rowSize,
                                                                      const std::function<void(GameObject& row)>& buildRow,
                                                                      const char* rowName) {
    auto& list = Framework::ScrollListTemplate::Vertical(parent, name, size, rowSize, 10);
    GameObject& row = Framework::ScrollListTemplate::Row(list);
    row.SetName(rowName);
    // Runs once, before this function returns, so `buildRow` may capture the caller's locals by
    // reference. Click handlers it binds run later and must not.
    buildRow(row);
    return list;
}

}  // namespace Varko::Core
