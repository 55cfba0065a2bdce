#pragma once
// The code-built parts of navigation buttons that the screens of every feature reuse.

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Navigation {

struct NavigationButtonTemplates final {
    NavigationButtonTemplates() = delete;

    /// A child of `parent` named `name` with a button, the navigation component and a "Caption".
    template <typename Navigation>
    static void Button(Engine::GameObject& parent, const char* name, const char* caption) {
        Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::Button>();
        object->AddComponent<Navigation>();
        Engine::GameObject* label = Engine::GameObject::Create("Caption", object);
        label->AddComponent<Engine::RectTransform>();
        label->AddComponent<Engine::TextLabel>()->SetText(caption);
    }

    /// Adds "ButtonBack" (navigates back) to a screen template.
    static void AddBackButton(Engine::GameObject& screen);
};

}  // namespace Varko::Navigation
