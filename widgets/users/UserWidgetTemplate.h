#pragma once

namespace Engine {
class GameObject;
}

namespace Varko::Framework::Users {

class UserWidget;

/// The part of a code-built template that shows one user: name and level labels.
struct UserWidgetTemplate final {
    UserWidgetTemplate() = delete;
    static UserWidget& Build(Engine::GameObject& parent, const char* name);
};

}  // namespace Varko::Framework::Users
