#pragma once
// The settings window: sound, music and vibration switches, social log-on, language, outside
// links, the user id and account deletion.

#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Animator;
class Toggle;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Settings {

/// Refreshes itself in the frame after anything changed (`invalidateState`); toggles are on for
/// "muted". Missing objects of the template are skipped.
class SettingsPopup : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(SettingsPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// The game configuration's field of the window's template.
    static constexpr const char* CONFIG_FIELD = "SettingsPopup";
    /// The code-built window: its buttons (copy user id, language, links, account deletion,
    /// close) bound to the window's actions; the switches and log-on marks are authored content.
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<Engine::GameObject> loginFacebookButton;
    Engine::Ref<Engine::GameObject> loginAppleButton;
    Engine::Ref<Engine::GameObject> loginGoogleGamesButton;
    Engine::Ref<Engine::GameObject> facebookConnected;
    Engine::Ref<Engine::GameObject> appleConnected;
    Engine::Ref<Engine::GameObject> googleGamesConnected;
    Engine::Ref<Engine::Toggle> soundToggle;
    Engine::Ref<Engine::Toggle> musicToggle;
    Engine::Ref<Engine::Toggle> vibrationToggle;
    Engine::Ref<Engine::Animator> userIdCopied;
    Engine::Ref<Framework::TextFormatEntity> language;

    void UpdateState(bool force);
    [[nodiscard]] bool Invalid() const { return invalidateState; }

    void OnSoundToggle();
    void OnMusicToggle();
    void OnVibrationToggle();
    void OnFacebookLoginButton();
    void OnAppleLoginButton();
    void OnGoogleGamesLoginButton();
    void OnLanguageClick();
    void OnCommunityButton();
    void OnSupportButton();
    void OnPrivacyButton();
    void OnTermsButton();
    void OnDeleteAccountButton();
    void OnCopyUserIdButton();

protected:
    void Update() override;

private:
    void CommitAndSave();

    bool invalidateState = true;
};

}  // namespace Varko::Settings
