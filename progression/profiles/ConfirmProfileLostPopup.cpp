/*
 * Shows a popup with the profile about to be lost and hands the yes or no answer to a callback.
 * Show instantiates the configured template, gives it the profile and hooks the callback to the
 * window's hiding. Either button stores its answer and then closes the window; the callback reads
 * that stored answer, so it has to be set before the hiding starts.
 */
#include "progression/profiles/ConfirmProfileLostPopup.h"

#include "assets/config/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "popups/templates/TemplateParts.h"
#include "progression/profiles/ProfileTemplates.h"
#include "progression/profiles/ProfileView.h"

namespace Varko::Profiles::View {

void ConfirmProfileLostPopup::Show(Core::PopUpFactory& factory, const Services::UserDesc& lostProfile,
                                   std::function<void(bool)> hideAction) {
    Core::PopUpFactory::LogShow("ShowConfirmProfileLost");
    Engine::GameObject& object = Core::PopUpFactory::Instantiate(
        Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->ConfirmProfileLostPopup));
    auto& popup = Core::PopUpFactory::Require<ConfirmProfileLostPopup>(object);
    popup.SetProfile(lostProfile);
    if (auto* window = popup.windowView.Get()) {
        // The popup may be gone when the callback runs; the reference then reads null and the
        // answer becomes false, the same as No.
        Engine::Ref<ConfirmProfileLostPopup> held = &popup;
        Core::PopUpFactory::WhenHidden(
            *window,
            [held, hideAction] {
                if (hideAction) hideAction(held.Get() != nullptr && held.Get()->Result());
            },
            true);
    }
}

void ConfirmProfileLostPopup::BuildTemplate(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    Core::PopUpTemplates::Label(root, "Title", "This game will be lost");
    auto* popup = root.AddComponent<ConfirmProfileLostPopup>();
    popup->windowView = window;
    popup->profileView = &ProfileTemplates::ProfilePart(root, "Profile");
    // The handler looks up its popup through the parents at click time, so a button in a clone
    // answers for the clone and not for the template.
    Core::TemplateParts::Button(root, "ButtonYes", "Yes", [](Engine::GameObject& self) {
        if (auto* owner = self.GetComponentInParent<ConfirmProfileLostPopup>()) owner->OnButtonYes();
    });
    Core::TemplateParts::Button(root, "ButtonNo", "No", [](Engine::GameObject& self) {
        if (auto* owner = self.GetComponentInParent<ConfirmProfileLostPopup>()) owner->OnButtonNo();
    });
}

// The profile and the answer are not copied: a clone starts with a default profile and result
// false.
ConfirmProfileLostPopup::ConfirmProfileLostPopup(const ConfirmProfileLostPopup& other)
    : StateComponent(other), profileView(other.profileView), windowView(other.windowView) {}

void ConfirmProfileLostPopup::OnCloned(const Engine::CloneMap& map) {
    // The copied references still point into the template until the map turns them to the clone's
    // own parts.
    profileView = map.Map(profileView);
    windowView = map.Map(windowView);
}

void ConfirmProfileLostPopup::SetProfile(const Services::UserDesc& value) {
    profile = value;
    InvalidateState();
}

void ConfirmProfileLostPopup::OnUpdateState() {
    if (auto* view = profileView.Get()) view->SetProfile(profile);
}

void ConfirmProfileLostPopup::OnButtonYes() { Close(true); }
void ConfirmProfileLostPopup::OnButtonNo() { Close(false); }

void ConfirmProfileLostPopup::Close(bool answer) {
    result = answer;
    if (auto* window = windowView.Get()) {
        window->HideAndDestroy();
    } else {
        // Without a window there is no hiding to wait for, so the object is destroyed directly.
        Engine::Object::Destroy(&GetGameObject());
    }
}

}  // namespace Varko::Profiles::View
