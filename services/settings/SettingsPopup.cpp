/*
 * Paints the settings window from the outside state held in SettingsWindowLinks and passes clicks
 * back to it. Update looks at a dirty flag, and UpdateState repaints the log-on marks, switches
 * and language name only when that flag is set or a refresh is forced. A switch handler writes a
 * changed value, then CommitAndSave stores it and raises the flag, so the repaint comes with a
 * later Update. BuildTemplate makes buttons that look up their window at the moment of the click.
 */
#include "services/settings/SettingsPopup.h"

#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/clipboard/Clipboard.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "engine/ui/Toggle.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/logon/LogonHandler.h"
#include "services/settings/GameSettings.h"
#include "services/settings/SettingsWindowLinks.h"

namespace Varko::Settings {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A query that was not set counts as false, so a log-on method nobody has answered for is treated
// as unavailable and its button stays hidden.
bool Call(const std::function<bool()>& query) { return query && query(); }

// Null when no provider is set as well as when the provider has no environment yet; the link
// buttons then do nothing.
const Services::MobileEnvironmentApi* Env() {
    const auto& links = SettingsWindowLinks::Current();
    return links.environment ? links.environment() : nullptr;
}

}  // namespace

// After cloning, the fields still refer to the template's objects until they are mapped to those
// of the copy. A new reference field has to be added here too, or the copy would go on driving the
// template's object.
void SettingsPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    // The list holds the addresses of the fields, so the assignment changes the fields themselves
    // and not temporary copies.
    for (auto* ref : {&loginFacebookButton, &loginAppleButton, &loginGoogleGamesButton, &facebookConnected,
                      &appleConnected, &googleGamesConnected}) {
        *ref = map.Map(*ref);
    }
    soundToggle = map.Map(soundToggle);
    musicToggle = map.Map(musicToggle);
    vibrationToggle = map.Map(vibrationToggle);
    userIdCopied = map.Map(userIdCopied);
    language = map.Map(language);
}

void SettingsPopup::Update() { UpdateState(false); }

void SettingsPopup::UpdateState(bool force) {
    // The flag starts out true, so the first Update paints a new window without a forced call.
    if (!force && !invalidateState) return;
    // Cleared before the painting, so that a request raised while it runs is kept for the next
    // Update.
    invalidateState = false;
    auto& links = SettingsWindowLinks::Current();

    if (auto* logon = links.logonHandler) {
        // Each network shows its button or its connected mark, not both. Apple and Google also
        // depend on availability: not logged in but available gives button on and mark off, while
        // unavailable hides both, even for a linked account.
        const bool facebook = logon->IsFacebookLoggedIn();
        const bool apple = logon->IsAppleLoggedIn();
        const bool games = logon->IsGoogleGamesLoggedIn();
        SetActive(loginFacebookButton, !facebook);
        SetActive(facebookConnected, facebook);
        const bool appleAvailable = Call(links.appleSignInAvailable);
        SetActive(loginAppleButton, !apple && appleAvailable);
        SetActive(appleConnected, apple && appleAvailable);
        // Apple is painted from the state known now and again when the check answers, which may be
        // after the window is gone. The callback therefore holds a Ref and tests it before
        // touching fields, and reuses the availability read in this pass.
        Engine::Ref<SettingsPopup> self(this);
        logon->CheckAppleLoggedIn([self, appleAvailable](bool linked) {
            if (!self) return;
            SetActive(self->loginAppleButton, !linked && appleAvailable);
            SetActive(self->appleConnected, linked && appleAvailable);
        });
        const bool gamesSupported = Call(links.googleGamesLoginSupported);
        SetActive(loginGoogleGamesButton, !games && gamesSupported);
        SetActive(googleGamesConnected, games && gamesSupported);
    }

    if (auto* settings = links.settings) {
        settings->Update();
        // Set without notification, so that a repaint is not mistaken for a change made by the
        // player.
        if (soundToggle) soundToggle->SetIsOnWithoutNotify(settings->SfxMute());
        if (musicToggle) musicToggle->SetIsOnWithoutNotify(settings->MusicMute());
        if (vibrationToggle) {
            vibrationToggle->SetIsOnWithoutNotify(settings->VibrationMute());
            // The whole switch is hidden where the settings report no amplitude control, since it
            // would have nothing to govern.
            vibrationToggle->GetGameObject().SetActive(settings->HasAmplitudeControl());
        }
    }

    // Without a current locale the text already shown is left as it is.
    if (language && links.localization && links.localization->Locale()) {
        language->SetFormatItem(
            Framework::TextFormatItem::FromTextId("text", links.localization->Locale()->NameTextId()));
    }
}

// The settings pointer must not be null here: the switch handlers test it before calling. Raising
// the flag makes the next Update read the switches back from the settings.
void SettingsPopup::CommitAndSave() {
    invalidateState = true;
    auto* settings = SettingsWindowLinks::Current().settings;
    settings->Commit();
    settings->Save();
}

void SettingsPopup::OnSoundToggle() {
    auto* settings = SettingsWindowLinks::Current().settings;
    if (!settings) return;
    const bool state = soundToggle ? soundToggle->IsOn() : false;
    // Ends here when the switch and the settings already agree, which spares a commit and save
    // that would change nothing. A missing switch counts as off, that is, not muted.
    if (state == settings->SfxMute()) return;
    settings->SetSfxMute(state);
    CommitAndSave();
}

void SettingsPopup::OnMusicToggle() {
    auto* settings = SettingsWindowLinks::Current().settings;
    if (!settings) return;
    const bool state = musicToggle ? musicToggle->IsOn() : false;
    if (state == settings->MusicMute()) return;
    settings->SetMusicMute(state);
    CommitAndSave();
}

// Follows the same steps as the sound switch. If vibration is muted and the player turns the
// switch off, false differs from the stored true, so false is set, committed and saved.
void SettingsPopup::OnVibrationToggle() {
    auto* settings = SettingsWindowLinks::Current().settings;
    if (!settings) return;
    const bool state = vibrationToggle ? vibrationToggle->IsOn() : false;
    if (state == settings->VibrationMute()) return;
    settings->SetVibrationMute(state);
    CommitAndSave();
}

void SettingsPopup::OnFacebookLoginButton() {
    if (auto& login = SettingsWindowLinks::Current().socialLogin) login(Services::LogonMode::Facebook);
}

void SettingsPopup::OnAppleLoginButton() {
    if (auto& login = SettingsWindowLinks::Current().socialLogin) login(Services::LogonMode::Apple);
}

void SettingsPopup::OnGoogleGamesLoginButton() {
    auto& links = SettingsWindowLinks::Current();
    // Must come before the log-in: an earlier cancelled prompt leaves Play Games in silent mode,
    // and this call lets the sign-in started next prompt again.
    if (links.activateInteractiveGoogleGamesLogon) links.activateInteractiveGoogleGamesLogon();
    if (links.socialLogin) links.socialLogin(Services::LogonMode::GoogleGames);
}

void SettingsPopup::OnLanguageClick() {
    auto& links = SettingsWindowLinks::Current();
    if (!links.showLanguageChooser) return;
    Engine::Ref<SettingsPopup> self(this);
    // The refresh is forced because nothing in this class raises the dirty flag for a language
    // change. The chooser may outlive this window, hence the Ref tested in the callback.
    links.showLanguageChooser([self] {
        if (self) self->UpdateState(true);
    });
}

void SettingsPopup::OnCommunityButton() {
    if (const auto* env = Env()) SettingsWindowLinks::OpenUrl(env->CommunityUrl);
}

void SettingsPopup::OnSupportButton() {
    if (const auto* env = Env()) SettingsWindowLinks::OpenUrl(env->SupportUrl);
}

void SettingsPopup::OnPrivacyButton() {
    if (const auto* env = Env()) SettingsWindowLinks::OpenUrl(env->PrivacyUrl);
}

void SettingsPopup::OnTermsButton() {
    if (const auto* env = Env()) SettingsWindowLinks::OpenUrl(env->TermsUrl);
}

void SettingsPopup::OnDeleteAccountButton() {
    if (auto& show = SettingsWindowLinks::Current().showAccountDeletion) show();
}

namespace {

using Action = void (SettingsPopup::*)();

// The handler captures only the member pointer and searches the parents for the window when
// clicked. A button in a cloned window so acts on that clone and not on the template it was built
// in.
Engine::GameObject& ActionButton(Engine::GameObject& parent, const char* name, const char* caption, Action action) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::Button>();
    object->AddComponent<Core::ClickBinding>([action](Engine::GameObject& self) {
        if (auto* popup = self.GetComponentInParent<SettingsPopup>()) (popup->*action)();
    });
    Core::PopUpTemplates::Label(*object, "Caption", caption);
    return *object;
}

}  // namespace

void SettingsPopup::BuildTemplate(Engine::GameObject& root) {
    auto* window = &Core::TemplateParts::Window<SettingsPopup>(root, "Settings");
    ActionButton(root, "ButtonLanguage", "Language", &SettingsPopup::OnLanguageClick);
    ActionButton(root, "ButtonCopyUserId", "Copy player id", &SettingsPopup::OnCopyUserIdButton);
    ActionButton(root, "ButtonCommunity", "Community", &SettingsPopup::OnCommunityButton);
    ActionButton(root, "ButtonSupport", "Support", &SettingsPopup::OnSupportButton);
    ActionButton(root, "ButtonPrivacy", "Privacy", &SettingsPopup::OnPrivacyButton);
    ActionButton(root, "ButtonTerms", "Terms", &SettingsPopup::OnTermsButton);
    ActionButton(root, "ButtonDeleteAccount", "Delete account", &SettingsPopup::OnDeleteAccountButton);
    // This button is the only one kept in a field, because UpdateState has to hide it once
    // Facebook is linked.
    window->loginFacebookButton = &ActionButton(root, "ButtonFacebook", "Facebook", &SettingsPopup::OnFacebookLoginButton);
    // HideAndDestroy is inherited, and its member pointer converts to the Action type of this
    // class.
    ActionButton(root, "ButtonClose", "Close", &SettingsPopup::HideAndDestroy);
}

void SettingsPopup::OnCopyUserIdButton() {
    auto& links = SettingsWindowLinks::Current();
    // Without an id provider the text "0" is copied, and the copied mark is triggered all the
    // same.
    const std::int64_t id = links.myUserId ? links.myUserId() : 0;
    Platform::Clipboard::Instance().SetText(std::to_string(id));
    if (userIdCopied) userIdCopied->SetTrigger("Enable");
}

}  // namespace Varko::Settings
