/*
 * Builds a child object with a UserWidget and its two labels. The placeholders must match the item
 * names "name" and "level" that Repaint fills in; references left unset here are skipped when
 * painting.
 */
#include "widgets/users/UserWidgetTemplate.h"

#include "assets/text/TextFormatEntity.h"
#include "popups/templates/TemplateParts.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Framework::Users {

UserWidget& UserWidgetTemplate::Build(Engine::GameObject& parent, const char* name) {
    Engine::GameObject& part = Core::TemplateParts::Child(parent, name);
    auto* widget = part.AddComponent<UserWidget>();
    widget->labelName = &Core::TemplateParts::Format(part, "Name", "{name}");
    widget->labelLevel = &Core::TemplateParts::Format(part, "Level", "{level}");
    return *widget;
}

}  // namespace Varko::Framework::Users
