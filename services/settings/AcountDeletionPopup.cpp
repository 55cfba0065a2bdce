/*
 * Runs the account deletion popup: the toggles unlock the proceed button, which shows the waiting
 * state and calls the linked deletion, whose result selects the success or failure state.
 */
#include "services/settings/AcountDeletionPopup.h"

#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/settings/SettingsWindowLinks.h"

namespace Varko::Settings {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void AcountDeletionPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    // A clone must point at its own copies of these objects, or it would switch those of the
    // source popup.
    for (auto* ref : {&successObj, &failObj, &firstObj, &waitObj}) *ref = map.Map(*ref);
    proceedButton = map.Map(proceedButton);
    for (auto& toggle : toggles) toggle = map.Map(toggle);
}

void AcountDeletionPopup::Start() {
    WindowBaseView::Start();
    // Sets the button's first state before the player touches a toggle.
    OnToggle();
}

void AcountDeletionPopup::OnToggle() {
    bool all = true;
    // An empty toggle reference counts as off and keeps the button locked.
    for (const auto& toggle : toggles) all = all && toggle && toggle->IsOn();
    if (proceedButton) proceedButton->SetInteractable(all);
}

void AcountDeletionPopup::ProceedButton() {
    SetActive(waitObj, true);
    auto& deleteAccount = SettingsWindowLinks::Current().deleteAccount;
    // The result may arrive after the popup is gone; the callback checks this reference before
    // touching it.
    Engine::Ref<AcountDeletionPopup> self(this);
    auto onResult = [self](bool success) {
        if (!self) return;
        SetActive(self->firstObj, false);
        SetActive(self->waitObj, false);
        SetActive(success ? self->successObj : self->failObj, true);
    };
    if (deleteAccount) {
        deleteAccount(onResult);
    } else {
        // With no deletion linked, the popup goes straight to the failure state.
        onResult(false);
    }
}

void AcountDeletionPopup::SupportButton() {
    const auto& links = SettingsWindowLinks::Current();
    if (const auto* env = links.environment ? links.environment() : nullptr) SettingsWindowLinks::OpenUrl(env->AccountDeletionUrl);
}

void AcountDeletionPopup::CrashappButton() { Engine::Application::Quit(); }

}  // namespace Varko::Settings
