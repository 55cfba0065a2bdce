/*
 * Tests the path of the sound and vibration switches between storage, GameSettings, the audio
 * managers and haptics, and the popups that operate them. Load takes the switches from storage,
 * Commit applies them to the managers, and a popup handler changes a manager and the stored value
 * together. The popups reach the settings and the account functions through the shared
 * SettingsWindowLinks, which the fixture fills and clears. Widgets are set without notification
 * and their handlers called by hand, so each change is handled once.
 */
#include <gtest/gtest.h>

#include "platform/clipboard/Clipboard.h"

#include <memory>
#include <vector>

#include "assets/localization/LocalizationManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "platform/haptics/Haptics.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioManager.h"
#include "services/settings/AcountDeletionPopup.h"
#include "services/settings/GameSettings.h"
#include "services/settings/SettingsPopup.h"
#include "services/settings/SettingsWindowLinks.h"
#include "services/storage/MemoryStorage.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace {

using Varko::Settings::GameSettings;
using Varko::Settings::SettingsWindowLinks;

class SettingsTest : public VarkoTest::EngineTest {
protected:
    // The audio managers come from templates, so Create has to run before a test calls Commit or
    // reads SfxManager. Haptics and the links are shared by the process and are brought to a known
    // state here.
    SettingsTest() {
        Varko::Audio::Settings::AudioConfig config;
        config.SfxManager = Engine::Templates::Register(
            "Sfx", [](Engine::GameObject& root) { root.AddComponent<Varko::Audio::AudioManager>(); });
        config.MusicManager = Engine::Templates::Register(
            "Music", [](Engine::GameObject& root) { root.AddComponent<Varko::Audio::AudioManager>(); });
        config.DefaultSfxBank = std::make_shared<Varko::Audio::Settings::AudioBank>();
        config.DefaultMusicBank = std::make_shared<Varko::Audio::Settings::AudioBank>();
        audio.Create(config);
        haptics.SetAmplitudeControl(true);
        haptics.SetHapticsActive(true);
        SettingsWindowLinks::Current() = {};
        SettingsWindowLinks::Current().settings = &settings;
    }
    // The links point at the settings member and are cleared while it still exists. The player is
    // reset here because this class's members are already gone when the base fixture's destructor
    // runs.
    ~SettingsTest() override {
        SettingsWindowLinks::Current() = {};
        player.reset();
        haptics.SetAmplitudeControl(true);
        haptics.SetHapticsActive(true);
    }

    // Wires only the two toggles these tests use, each on a child of the popup's root. The popup
    // belongs to its game object, so the caller must not delete the returned pointer.
    Varko::Settings::SettingsPopup* MakePopup() {
        auto* root = Engine::GameObject::Create("Settings");
        auto* popup = root->AddComponent<Varko::Settings::SettingsPopup>();
        popup->soundToggle = Engine::GameObject::Create("Sound", root)->AddComponent<Engine::Toggle>();
        popup->vibrationToggle = Engine::GameObject::Create("Vibration", root)->AddComponent<Engine::Toggle>();
        return popup;
    }

    Varko::Services::MemoryStorage store;
    Varko::Audio::AudioController audio{nullptr};
    Varko::Testing::InMemoryAssets assets;
    Engine::StoredSettings prefs;
    Varko::Framework::Localization::LocalizationManager localization{
        assets, prefs, Varko::Framework::Localization::SystemLanguage::English};
    Platform::Haptics& haptics = Platform::Haptics::Instance();
    // Declared last because it is built from the store, audio, localization and haptics above, and
    // must be destroyed before them.
    GameSettings settings{store, audio, localization, haptics};
};

TEST_F(SettingsTest, LoadAndCommitApplyTheStoredSwitches) {
    // A stored 1 means muted. No value is stored for music, so it must stay audible, and the
    // vibration switch is the inverse of HapticsActive.
    store.SetInt("SfxMute", 1);
    store.SetInt("VibrationMute", 1);
    settings.Load();
    settings.Commit();
    EXPECT_TRUE(audio.SfxManager()->Mute());
    EXPECT_FALSE(audio.MusicManager()->Mute());
    EXPECT_FALSE(haptics.HapticsActive());
    // Update must not undo what Commit applied: both switches still read as muted afterwards.
    settings.Update();
    EXPECT_TRUE(settings.SfxMute());
    EXPECT_TRUE(settings.VibrationMute());
}

TEST_F(SettingsTest, SoundToggleTwiceRestoresTheMuteAndTheStoredValue) {
    auto* popup = MakePopup();
    Step();  // the window refreshes from the managers
    EXPECT_FALSE(popup->soundToggle->IsOn());

    // The toggle shows the mute, so on means silent. Setting it without notification leaves the
    // explicit call below as the one run of the handler.
    popup->soundToggle->SetIsOnWithoutNotify(true);
    popup->OnSoundToggle();
    EXPECT_TRUE(audio.SfxManager()->Mute());
    EXPECT_EQ(store.GetInt("SfxMute", -1), 1);
    // The handler marks the popup as out of date, and the next Step refreshes it. The toggle must
    // then still be on, now matching the manager.
    EXPECT_TRUE(popup->Invalid());
    Step();
    EXPECT_TRUE(popup->soundToggle->IsOn());

    popup->soundToggle->SetIsOnWithoutNotify(false);
    popup->OnSoundToggle();
    EXPECT_FALSE(audio.SfxManager()->Mute());
    EXPECT_EQ(store.GetInt("SfxMute", -1), 0);
}

TEST_F(SettingsTest, ToggleEventMatchingTheCurrentValueChangesNothing) {
    auto* popup = MakePopup();
    Step();
    // Sound is not muted, so an off toggle already agrees with it and the handler has nothing to
    // do.
    popup->soundToggle->SetIsOnWithoutNotify(false);
    popup->OnSoundToggle();
    EXPECT_FALSE(popup->Invalid());
    // The default of -1 tells a missing key from a stored 0, which a needless save would have
    // left.
    EXPECT_EQ(store.GetInt("SfxMute", -1), -1);  // nothing saved
}

TEST_F(SettingsTest, WithoutAmplitudeControlVibrationStaysOffAndIsSavedMuted) {
    haptics.SetAmplitudeControl(false);
    // The stored 0 asks for vibration, but without amplitude control the settings report it as
    // muted anyway. Save then replaces that 0 with 1.
    store.SetInt("VibrationMute", 0);
    settings.Load();
    settings.Commit();
    EXPECT_TRUE(settings.VibrationMute());
    EXPECT_FALSE(haptics.HapticsActive());
    auto* popup = MakePopup();
    Step();
    // The toggle's whole object is hidden, not just switched off, as there is nothing for the
    // player to choose.
    EXPECT_FALSE(popup->vibrationToggle->GetGameObject().ActiveSelf());
    settings.Save();
    EXPECT_EQ(store.GetInt("VibrationMute", -1), 1);
}

TEST_F(SettingsTest, CopyUserIdPutsTheDecimalIdOnTheClipboard) {
    Platform::Clipboard::Instance().Reset();
    // This is 2 to the power of 53, plus 1, the first positive integer a double cannot hold. An id
    // that went through floating point would end in 992 instead of 993.
    SettingsWindowLinks::Current().myUserId = [] { return std::int64_t{9007199254740993}; };
    MakePopup()->OnCopyUserIdButton();
    EXPECT_EQ(Platform::Clipboard::Instance().GetText(), "9007199254740993");
    Platform::Clipboard::Instance().Reset();
}

TEST_F(SettingsTest, AccountDeletionNeedsEveryConfirmation) {
    auto* root = Engine::GameObject::Create("Deletion");
    auto* popup = root->AddComponent<Varko::Settings::AcountDeletionPopup>();
    popup->proceedButton = Engine::GameObject::Create("Proceed", root)->AddComponent<Engine::Button>();
    popup->successObj = Engine::GameObject::Create("Success", root);
    popup->failObj = Engine::GameObject::Create("Fail", root);
    // Both result objects start hidden, so whichever is active at the end was shown by the popup.
    popup->successObj->SetActive(false);
    popup->failObj->SetActive(false);
    Step();
    EXPECT_TRUE(popup->proceedButton->Interactable());  // no confirmations: at once

    auto* toggle = Engine::GameObject::Create("Sure", root)->AddComponent<Engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    popup->toggles.push_back(toggle);
    // Adding a toggle to the list does not update the button by itself. OnToggle works out again
    // whether the confirmations are complete.
    popup->OnToggle();
    EXPECT_FALSE(popup->proceedButton->Interactable());
    toggle->SetIsOnWithoutNotify(true);
    popup->OnToggle();
    EXPECT_TRUE(popup->proceedButton->Interactable());

    SettingsWindowLinks::Current().deleteAccount = [](std::function<void(bool)> done) { done(false); };
    popup->ProceedButton();
    EXPECT_TRUE(popup->failObj->ActiveSelf());
    EXPECT_FALSE(popup->successObj->ActiveSelf());
}

TEST_F(SettingsTest, CopiesOfTheTemplatePointAtTheirOwnControls) {
    // The template's popup refers to a toggle in the template's own tree. Instantiating must
    // redirect that reference to the matching child of the copy.
    auto* original = Engine::Templates::Register("SettingsWindow", [](Engine::GameObject& root) {
        auto* popup = root.AddComponent<Varko::Settings::SettingsPopup>();
        popup->soundToggle = Engine::GameObject::Create("Sound", &root)->AddComponent<Engine::Toggle>();
    });
    auto* copy = Engine::Object::Instantiate(*original);
    auto* popup = copy->GetComponent<Varko::Settings::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->soundToggle.Get(), nullptr);
    // If the reference had merely been copied, the root found here would be the template, and
    // using the copy's toggle would change the original.
    EXPECT_EQ(&popup->soundToggle->GetGameObject().Root(), copy);
}

}  // namespace
