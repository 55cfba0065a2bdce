// The catalogue's start-up, connection and system dialogs.

#include "assets/utils/ComingSoonType.h"
#include "popups/windows/PanicPopup.h"
#include "assets/config/GameConfig.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"
#include "popups/windows/YesNoDialog.h"
#include "assets/bundles/AssetNotFoundException.h"
#include "engine/scene/SceneManager.h"
#include "core/views/widgets/OpenURLButton.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Core {

// The restart handler captures nothing, so it depends on neither the factory nor the arguments
// once this method has returned. A template without a DialogWindowView panics here, since the
// restart could never be triggered.
void PopUpFactory::ShowRestartDialog(std::string_view tag, std::string_view relativePath) {
    LogShow(tag);
    Engine::GameObject& object = Instantiate(GetBundleTemplate(relativePath));
    // Whatever button closed it: the game starts over and finds its environment again.
    WhenHidden(Require<DialogWindowView>(object), [] { GameLinks::RestartReconnect(); });
}

void PopUpFactory::ShowReconnectPopUp() { ShowRestartDialog("ShowReconnectPopUp", "PopUp/PopUpConnect"); }

void PopUpFactory::ShowMaintenancePopup() { ShowRestartDialog("ShowMaintenancePopup", "PopUp/PopUpMaintenance"); }

void PopUpFactory::ShowUpdateInProcessPopup() {
    ShowRestartDialog("ShowUpdateInProcessPopup", "PopUp/PopUpUpdateInProcess");
}

void PopUpFactory::ShowNewVersionPopup(const std::string& url) {
    LogShow("ShowNewVersionPopup");
    Engine::GameObject& object = Instantiate(GetBundleTemplate("PopUp/PopUpNewVersion"));
    // A template without the button is tolerated: the dialog still shows, only without the url.
    if (auto* button = object.GetComponentInChildren<Framework::OpenURLButton>()) button->url = url;
}

void PopUpFactory::ShowPanicPopup(const std::string& hiddenMessage) {
    LogShow("ShowPanicPopup");
    // A panic may come before any bundle is loaded: then the program's own template shows it.
    Engine::GameObject* original = GetBundleTemplateOrNull("PopUp/PanicPopup");
    // The first lookup needs a bundle entry that leads to the template; this one asks the registry
    // directly for "Assets/Varko/PopUp/PanicPopup.prefab". That is why the variant returning null
    // is used above, as GetBundleTemplate would throw before this fallback.
    if (original == nullptr) original = Engine::Templates::Find(BundleTemplatePath("PopUp/PanicPopup"));
    if (original == nullptr) throw Framework::Bundles::AssetNotFoundException(BundleTemplatePath("PopUp/PanicPopup"));
    Engine::GameObject& object = Instantiate(*original);
    Engine::Object::DontDestroyOnLoad(&object);
    Require<Util::PanicPopup>(object).Init(hiddenMessage);
}

void PopUpFactory::ReportDialog(bool success) {
    LogShow("SimpleDialog");
    Engine::GameObject& object = Instantiate(GetBundleTemplate("PopUp/ReportSentPopup"));
    // With success false, objects named "success" are switched off and those named "fail" are
    // switched on. Labels with other names keep the state they have in the template.
    for (Engine::TextLabel* label : object.GetComponentsInChildren<Engine::TextLabel>()) {
        Engine::GameObject& labelObject = label->GetGameObject();
        if (labelObject.Name() == "success") labelObject.SetActive(success);
        if (labelObject.Name() == "fail") labelObject.SetActive(!success);
    }
}

void PopUpFactory::ShowExitRequestPopup(DialogCallback hideAction) {
    LogShow("ShowExitRequestPopup");
    Engine::GameObject& object = Instantiate(GetBundleTemplate("PopUp/ExitRequest"));
    // The view is required even when hideAction is empty, unlike in ShowNoShopLotsDialog, which
    // looks for it only when there is a callback to attach.
    WhenHiddenWithState(Require<DialogWindowView>(object), std::move(hideAction));
}

void PopUpFactory::ShowYesNoPopup(const std::string& textId, DialogCallback hideAction,
                                  Engine::Event<>* evVisibilityChanged, std::function<bool()> visibilityChecker) {
    // The temporary shared_ptr from GetGameConfig lives until the end of this statement, so the
    // field stays valid while its template is looked up and copied, even if the configuration is
    // replaced meanwhile.
    Engine::GameObject& object = Instantiate(GetConfigTemplate(GetGameConfig()->YesNoPopup));
    auto& dialog = Require<YesNoDialog>(object);
    dialog.SetTextId(textId);
    // A close caused by the checker goes through the same hidden event as a button, so hideAction
    // hears of it too, with the state CLOSE.
    dialog.SetVisibilityChecker(evVisibilityChanged, std::move(visibilityChecker));
    WhenHiddenWithState(dialog, std::move(hideAction));
}

void PopUpFactory::ShowNoShopLotsDialog(DialogCallback callback) {
    LogShow("ShowNoShopLotsDialog");
    Engine::GameObject& object = Instantiate(GetBundleTemplate("PopUp/NoShopLots"));
    if (callback) WhenHiddenWithState(Require<DialogWindowView>(object), std::move(callback));
}

WaitingPopup* PopUpFactory::ShowWaitingPopup(const std::string& textId, Callback hideAction) {
    LogShow("ShowWaitingPopup");
    // WaitingPopup after the arrow is the configuration field; in the Require call below it is the
    // view class.
    Engine::GameObject& object = Instantiate(GetConfigTemplate(GetGameConfig()->WaitingPopup));
    auto& popup = Require<WaitingPopup>(object);
    popup.SetText(textId);
    // Passing true makes the handler leave after the first hide, so hideAction runs at most once
    // for this pop-up.
    WhenHidden(popup, std::move(hideAction), true);
    // The pointer gives the caller access, not ownership, and must not be used once the pop-up has
    // been destroyed.
    return &popup;
}

void PopUpFactory::ShowSettingsPopup() {
    LogShow("ShowSettingsPopup");
    // No view is looked up because there is no callback to attach and no text to set.
    Instantiate(GetConfigTemplate(GetGameConfig()->SettingsPopup));
}

void PopUpFactory::ShowLanguageChoser(Callback oncomplete) {
    LogShow("ShowLanguageChoser");
    Engine::GameObject& object = Instantiate(GetBundleTemplate("PopUp/LanguageChosePopup"));
    // This handler stays subscribed, so oncomplete would run again if the same window raised its
    // hidden event a second time.
    WhenHidden(Require<WindowBaseView>(object), std::move(oncomplete));
}

void PopUpFactory::ShowAccountDeletion() {
    LogShow("ShowAccountDeletion");
    Instantiate(GetBundleTemplate("PopUp/AccountDeletion"));
}

void PopUpFactory::ShowComingSoonPopup(Util::ComingSoonType type, Callback theAction) {
    LogShow("ShowComingSoonPopup");
    // For other types theAction is dropped without being called, so a caller must not wait for it.
    // The log line has already been written by then.
    if (type != Util::ComingSoonType::Cup) return;
    Engine::GameObject& object = Instantiate(GetConfigTemplate(GetGameConfig()->ComingSoonCup));
    // Looked up directly instead of through Require, so a template without a window is still
    // shown; theAction then never runs.
    if (auto* window = object.GetComponentInChildren<WindowBaseView>(true)) {
        WhenHidden(*window, std::move(theAction), true);
    }
}

void PopUpFactory::ShowRateAppPopup(Callback onShow) {
    LogShow("ShowRateAppPopup");
    Instantiate(GetConfigTemplate(GetGameConfig()->RateAppPopup));
    // Runs while the pop-up is open, not when it closes, and without a test for an empty function,
    // so the caller must pass a real one. The event "offer_showed:RateApp" follows only if this
    // call returns normally.
    onShow();
    SendOfferShowed("RateApp");
}

// Resources, advertising and offers ---------------------------------------------------------------------

DialogWindowView* PopUpFactory::ShowWaitingAdsPopup() {
    LogShow("ShowWaitingAdsPopup");
    Engine::GameObject& object = Instantiate(GetConfigTemplate(GetGameConfig()->WaitingAdsPopup));
    // Never null, because Require throws when the view is missing.
    return &Require<DialogWindowView>(object);
}

void PopUpFactory::ShowNoAdsPopup(Callback hideAction) {
    LogShow("ShowNoAdsPopup");
    Engine::GameObject& object = Instantiate(GetConfigTemplate(GetGameConfig()->NoAdsPopup));
    WhenHidden(Require<DialogWindowView>(object), std::move(hideAction));
}

}  // namespace Varko::Core
