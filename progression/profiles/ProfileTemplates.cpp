/*
 * Builds one profile's sub-tree under a parent and wires its two labels into a ProfileView. The
 * avatarImage reference stays unset, so a part built here shows no avatar; ProfileView skips
 * references that are null.
 */
#include "progression/profiles/ProfileTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "popups/templates/PopUpTemplates.h"
#include "progression/profiles/ProfileView.h"

namespace Varko::Profiles::View {

VIew::ProfileView& ProfileTemplates::ProfilePart(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* part = Engine::GameObject::Create(name, &parent);
    part->AddComponent<Engine::RectTransform>();
    auto* view = part->AddComponent<VIew::ProfileView>();
    view->nameLabel = &Core::PopUpTemplates::Label(*part, "Name", "");
    view->levelLabel = &Core::PopUpTemplates::Label(*part, "Level", "");
    return *view;
}

}  // namespace Varko::Profiles::View
