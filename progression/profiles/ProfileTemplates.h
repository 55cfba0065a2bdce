#pragma once
// What the profile windows' code-built templates share.

namespace Engine {
class GameObject;
}
namespace Varko::Profiles::VIew {
class ProfileView;
}

namespace Varko::Profiles::View {

struct ProfileTemplates final {
    ProfileTemplates() = delete;
    /// A child `name` showing one profile: "Name" and "Level" labels.
    static VIew::ProfileView& ProfilePart(Engine::GameObject& parent, const char* name);
};

}  // namespace Varko::Profiles::View
