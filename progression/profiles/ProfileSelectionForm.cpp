/*
 * Lets the player pick one of two profiles and reports the picked index when the form is
 * destroyed. BuildTemplate builds the object tree, and Show instantiates the configured template,
 * fills in the profiles and subscribes the caller's action to deactivateEvent. A button click
 * reaches OnProfileSelected, which either calls Choose at once or first asks for confirmation.
 * Choose only stores the index and closes the form; OnDestroy then raises the event, so every way
 * of closing reports through one place.
 */
#include "progression/profiles/ProfileSelectionForm.h"

#include "assets/config/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/profiles/ConfirmProfileLostPopup.h"
#include "popups/templates/TemplateParts.h"
#include "progression/profiles/ProfileTemplates.h"
#include "progression/profiles/ProfileView.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Profiles::View {

namespace {

// The index is a template argument, so each instance is a plain function that needs no captured
// state. The form is looked up from the clicked object, which leads a clone's button to the
// clone's own form.
template <std::int32_t Index>
void Select(Engine::GameObject& self) {
    if (auto* form = self.GetComponentInParent<ProfileSelectionForm>()) form->OnProfileSelected(Index);
}

}  // namespace

void ProfileSelectionForm::Show(Core::PopUpFactory& factory, const std::vector<Services::UserDesc>& profiles,
                                std::function<void(std::int32_t)> action) {
    Core::PopUpFactory::LogShow("ShowProfileSelection");
    Engine::GameObject& object = Core::PopUpFactory::Instantiate(
        Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->ProfileSelectionPopup));
    auto& form = Core::PopUpFactory::Require<ProfileSelectionForm>(object);
    form.SetProfiles(profiles);
    // An empty function is not subscribed, because calling it would throw. The index is read from
    // the closing form when the event fires, not now.
    if (action) {
        form.deactivateEvent.Subscribe([action](ProfileSelectionForm& closed) { action(closed.SelectedProfileIndex()); });
    }
}

void ProfileSelectionForm::BuildTemplate(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    Core::PopUpTemplates::Label(root, "Title", "Choose your game");
    auto* form = root.AddComponent<ProfileSelectionForm>();
    form->windowView = window;
    form->profileView1 = &ProfileTemplates::ProfilePart(root, "Profile1");
    form->profileView2 = &ProfileTemplates::ProfilePart(root, "Profile2");
    Core::TemplateParts::Button(root, "ButtonProfile1", "Play this one", &Select<0>);
    Core::TemplateParts::Button(root, "ButtonProfile2", "Play this one", &Select<1>);
    // Leaves selectedProfileIndex untouched, so closing this way reports NoChoice.
    Core::TemplateParts::Button(root, "ButtonClose", "Close", [](Engine::GameObject& self) {
        if (auto* owner = self.GetComponentInParent<ProfileSelectionForm>()) {
            if (auto* view = owner->windowView.Get()) view->HideAndDestroy();
        }
    });
}

// Copies just the references, which still point into the source until OnCloned remaps them. The
// profiles, the choice, the subscribers and the deactivated flag start fresh in the copy.
ProfileSelectionForm::ProfileSelectionForm(const ProfileSelectionForm& other)
    : StateComponent(other), profileView1(other.profileView1), profileView2(other.profileView2), windowView(other.windowView) {}

void ProfileSelectionForm::OnCloned(const Engine::CloneMap& map) {
    profileView1 = map.Map(profileView1);
    profileView2 = map.Map(profileView2);
    windowView = map.Map(windowView);
}

void ProfileSelectionForm::SetProfiles(std::vector<Services::UserDesc> value) {
    profiles = std::move(value);
    InvalidateState();
}

void ProfileSelectionForm::OnExpose() {
    selectedProfileIndex = NoChoice;
    InvalidateState();
}

void ProfileSelectionForm::OnUpdateState() {
    // A missing entry becomes an empty optional: with one profile the second view is given none.
    const auto at = [this](std::size_t i) -> std::optional<Services::UserDesc> {
        if (i < profiles.size()) return profiles[i];
        return std::nullopt;
    };
    if (auto* view = profileView1.Get()) view->SetProfile(at(0));
    if (auto* view = profileView2.Get()) view->SetProfile(at(1));
}

void ProfileSelectionForm::OnProfileSelected(std::int32_t profileIndex) {
    const auto level = [this](std::size_t i) { return i < profiles.size() ? profiles[i].Level : 0; };
    const std::int32_t first = level(0);
    const std::int32_t second = level(1);
    // Equal levels need no confirmation. With levels 12 and 30, index 0 is lower and index 1 is
    // not. A missing profile counts as level 0.
    const bool lower = !profiles.empty() && ((profileIndex == 0 && first < second) || (profileIndex == 1 && second < first));
    if (!lower) {
        Choose(profileIndex);
        return;
    }
    auto* context = Tutorial::ProgressionContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    // Without a factory the question cannot be asked, so nothing is chosen and the form stays
    // open.
    if (factory == nullptr) return;
    const Services::UserDesc& lost = profiles[profileIndex == 0 ? 1 : 0];
    // The form may go while the question is open; the reference then yields null and the answer is
    // dropped. Answering no also leaves the form open for another choice.
    Engine::Ref<ProfileSelectionForm> self = this;
    ConfirmProfileLostPopup::Show(*factory, lost, [self, profileIndex](bool yes) {
        if (auto* form = self.Get(); form != nullptr && yes) form->Choose(profileIndex);
    });
}

void ProfileSelectionForm::Choose(std::int32_t profileIndex) {
    // Must be set before closing, since OnDestroy hands this value to the subscribers.
    selectedProfileIndex = profileIndex;
    if (auto* view = windowView.Get()) {
        view->HideAndDestroy();
    } else {
        Engine::Object::Destroy(&GetGameObject());
    }
}

void ProfileSelectionForm::OnDestroy() {
    StateComponent::OnDestroy();
    if (deactivated) return;
    // Set before the event, so a repeated call cannot report a second time.
    deactivated = true;
    deactivateEvent.Invoke(*this);
    deactivateEvent.Clear();
}

}  // namespace Varko::Profiles::View
