// The console's tools: navigation and windows, the connection, accounts and identifiers, the SDK
// checks, reports, the object-tree dump and the local test notifications.

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/AssetNotFoundException.h"
#include "assets/bundles/Sprite.h"
#include "cheats/console/CheatConsoleContext.h"
#include "cheats/console/CheatPopup.h"
#include "core/client/ServerClient.h"
#include "core/diagnostics/GameReport.h"
#include "core/failures/GamePanicException.h"
#include "core/features/IScreenNavigation.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "platform/ads/IronSource.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/publisher/Kvol.h"
#include "platform/social/FacebookSdk.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/news/view/NewsPopUps.h"
#include "progression/questionnaire/view/QuestionnairePopUps.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "server/facade/ServerCommands.h"
#include "server/protocol/Enums.h"
#include "services/ads/RewardedVideo.h"
#include "services/logon/LogonHandler.h"
#include "services/push/NotificationsHandler.h"
#include "services/settings/GameSettings.h"
#include "services/social/GoogleGamesManager.h"
#include "services/storage/DeviceInfo.h"
#include "services/storage/ExternalStorage.h"
#include "services/userreports/UserReporter.h"
#include "shop/cascade/CascadeGroup.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/catalog/ShopLotPriceMode.h"
#include "shop/catalog/ShopController.h"
#include "shop/offers/OfferController.h"
#include "shop/windows/ShopPopupFactory.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Cheats {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

namespace {

constexpr std::string_view kCascadeLot = "varko.base_diamonds.b13.eur_00499";
constexpr std::string_view kQuestionnaireHint = "hintQuestionnaire";
constexpr std::string_view kQuestionnaireBundle = "questionnaire";
// The budget counts objects that have children, over all roots of one dump together.
constexpr int kTreeBudget = 5000;
constexpr double kTestPushDelaySeconds = 7.0;
constexpr const char* kTestPushThread = "cheats";

/// `name`, or `name` + "_{index}" when a sibling already took it; throws when that clashes too.
std::string UniqueKey(const nlohmann::ordered_json& map, const std::string& name, std::size_t index) {
    // Siblings named Item at positions 0 and 2 give the keys Item and Item_2. Assigning to a key
    // that exists would overwrite the earlier sibling's subtree, so the name is tested first.
    if (!map.contains(name)) return name;
    std::string suffixed = name + "_" + std::to_string(index);
    if (map.contains(suffixed)) throw std::runtime_error("[Cheats] the object name " + suffixed + " is taken twice");
    return suffixed;
}

// Turns an object into a JSON map from child name to the child's own tree, depth first. The
// ordered map keeps the children in the order Children() gives them. The budget is passed by
// reference, so a large first branch leaves less for the ones after it.
nlohmann::ordered_json Tree(const Engine::GameObject& object, int& budget) {
    // A childless object becomes an empty string, and so does an object met once the budget is
    // below zero; the dump alone does not tell the two apart. Starting from 5000, up to 5001
    // objects are expanded, since a budget of 0 still passes.
    if (object.ChildCount() == 0 || budget < 0) return "";
    --budget;
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::string key = UniqueKey(map, children[i]->Name(), i);
        map[key] = Tree(*children[i], budget);
    }
    return map;
}

template <typename T>
const T& RandomOf(const std::vector<T>& list) {
    // The list must not be empty, and the index relies on Range leaving out its upper bound, which
    // is the size itself. The result refers into the list and is valid only as long as the list
    // lives.
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// Navigation, windows and the connection ----------------------------------------------------------

void CheatPopup::NavigateHome() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Features::IScreenNavigation* navigation = context != nullptr ? context->CheatNavigationOrNull() : nullptr) {
        (void)navigation->NavigateHome();
    }
    // The console closes even when no navigation is available, and the answer of the navigation
    // call is ignored.
    Close();
}

void CheatPopup::NavigateBack() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Features::IScreenNavigation* navigation = context != nullptr ? context->CheatNavigationOrNull() : nullptr) {
        (void)navigation->NavigateBack();
    }
    Close();
}

void CheatPopup::NavigateToAttack() {
    ICheatConsoleContext* context = ContextOrNull();
    // Unlike the two buttons above, this one does not call Close.
    if (Features::IScreenNavigation* navigation = context != nullptr ? context->CheatNavigationOrNull() : nullptr) {
        (void)navigation->NavigateToAttack(true);
    }
}

void CheatPopup::ShowSpecialShop(bool repair) {
    ICheatConsoleContext* context = ContextOrNull();
    Shop::ShopController* shop = context != nullptr ? context->CheatShopOrNull() : nullptr;
    if (shop == nullptr) return;
    // The flag picks both the group and the title, so the two have to be changed together when
    // another special shop is added.
    const std::string& group = repair ? shop->RepairToolGroupId : shop->CollectRestartToolGroupId;
    shop->PopupFactory().ShowSpecialShopPopup(group, repair ? "ui.shop.title.repair" : "ui.shop.title.collect_restart",
                                              0.0F, nullptr);
}

void CheatPopup::ShowRepairShop() { ShowSpecialShop(true); }

void CheatPopup::ShowCollectShop() { ShowSpecialShop(false); }

void CheatPopup::ShowHideOffersDebugInfo() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Offers::OfferController* offers = context != nullptr ? context->CheatOffersOrNull() : nullptr) offers->SetShowDebugInfo();
}

void CheatPopup::ShowQuestionnaire() {
    ICheatConsoleContext* context = ContextOrNull();
    if (context == nullptr) return;
    Tutorial::HintManager* hints = context->CheatHintsOrNull();
    // The hint's state goes into the log only and decides nothing here; a missing hint manager is
    // logged as false.
    Engine::Log::InfoF("[CheatPopup][ShowQuestionnaire] can: {0}", hints != nullptr && hints->CheckHintActive(kQuestionnaireHint));
    Framework::Bundles::BundleManager* bundles = context->CheatBundlesOrNull();
    if (bundles == nullptr) return;
    // The callback captures neither the console nor the context, because the load may finish after
    // the console is gone. ContextOrNull is static, so it can still be called then. A failed load
    // ends without a message.
    bundles->LoadBundle(std::string(kQuestionnaireBundle), [](const Framework::Bundles::BundleManagerResult& result) {
        if (!result.Success()) return;
        // The game may have restarted while the bundle loaded: the factory is looked up afresh.
        ICheatConsoleContext* now = ContextOrNull();
        if (Core::PopUpFactory* factory = now != nullptr ? now->CheatPopUpFactoryOrNull() : nullptr) {
            Questionnaire::QuestionnairePopUps::ShowQuestionnaireOffer(*factory);
        }
    });
}

void CheatPopup::BlockBars() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Effects::EffectSystem* effects = context != nullptr ? context->CheatEffectsOrNull() : nullptr) effects->BlockBars();
}

void CheatPopup::SkipTutorial() {
    // The check is needed here because the tutorial is skipped through its manager, not through
    // Send. Once permitted, the console closes even when there is no tutorial manager.
    if (!Permitted("skip tutorial")) return;
    Engine::Log::Info("[Cheats] skip tutorial");
    ICheatConsoleContext* context = ContextOrNull();
    if (Tutorial::TutorialManager* tutorial = context != nullptr ? context->CheatTutorialOrNull() : nullptr) tutorial->SkipTutorial();
    Close();
}

void CheatPopup::WakeClient() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Client::ServerClient* client = context != nullptr ? context->CheatClientOrNull() : nullptr) client->WakeUp();
}

void CheatPopup::RestartGame() {
    if (ICheatConsoleContext* context = ContextOrNull()) context->CheatRestart();
}

void CheatPopup::Disconnect() {
    if (!Permitted("disconnect")) return;
    ICheatConsoleContext* context = ContextOrNull();
    if (context == nullptr) return;
    Engine::Log::Info("[Cheats] disconnect");
    // The console closes before the reconnect pop-up is shown. The context comes from a static
    // lookup and not from the console, so it is still used afterwards. Client and factory are
    // looked up separately, so a missing client does not keep the pop-up from appearing.
    Close();
    if (Client::ServerClient* client = context->CheatClientOrNull()) client->PushCommand(BrisenKovald::Server::ServerCommand_Disconnect{});
    if (Core::PopUpFactory* factory = context->CheatPopUpFactoryOrNull()) factory->ShowReconnectPopUp();
}

void CheatPopup::ShowCascade() {
    ICheatConsoleContext* context = ContextOrNull();
    CascadeOffers::CascadeOfferController* cascade = context != nullptr ? context->CheatCascadeOrNull() : nullptr;
    if (cascade == nullptr) return;
    std::shared_ptr<CascadeOffers::CascadeGroup> group = cascade->GetCascadeGroupOrNull(kCascadeLot, 1.0);
    // The window shows a group: without the lot in the catalogue there is nothing to show.
    if (!group) {
        Engine::Log::WarningF("[Cheats] cascade: the catalogue has no cascade after {0}", kCascadeLot);
        return;
    }
    (void)cascade->ShowCascadeOffer(std::move(group), 0, Shop::ShopLotPriceMode::InApp, nullptr);
}

void CheatPopup::ShowPurchaseResult() {
    ICheatConsoleContext* context = ContextOrNull();
    Shop::ShopController* shop = context != nullptr ? context->CheatShopOrNull() : nullptr;
    if (shop == nullptr) return;
    // Fixed sample rewards for viewing the window: 100 energy, 10000 coins and 10 diamonds. They
    // are only handed to the pop-up; no request is sent from here.
    const std::vector<ItemOrBonus> pack{ItemOrBonus(ItemUnit::FromNominal(ItemType::energy, std::nullopt, 100), std::nullopt),
                                        ItemOrBonus(ItemUnit::FromNominal(ItemType::coins, std::nullopt, 10000), std::nullopt),
                                        ItemOrBonus(ItemUnit::FromNominal(ItemType::diamonds, std::nullopt, 10), std::nullopt)};
    (void)shop->PopupFactory().ShowPurchaseResultPopup(pack, nullptr);
}

void CheatPopup::ShowNews() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Core::PopUpFactory* factory = context != nullptr ? context->CheatPopUpFactoryOrNull() : nullptr) {
        News::NewsPopUps::ShowNewsListPopup(*factory);
    }
}

void CheatPopup::Mute() {
    ICheatConsoleContext* context = ContextOrNull();
    Settings::GameSettings* settings = context != nullptr ? context->CheatSettingsOrNull() : nullptr;
    if (settings == nullptr) return;
    // Both mutes are set rather than toggled, so running this again leaves the sound off. Commit
    // and Save follow once both flags are in place, so one pass covers the two.
    settings->SetSfxMute(true);
    settings->SetMusicMute(true);
    settings->Commit();
    settings->Save();
}

// Accounts and identifiers -------------------------------------------------------------------------

void CheatPopup::StoreDeviceLogon() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Services::ExternalStorage* storage = context != nullptr ? context->CheatStorageOrNull() : nullptr) {
        storage->SetEnumValue(Services::LogonHandler::LogonModeKey, Services::LogonMode::Device);
    }
}

bool CheatPopup::DeviceIdToolsPermitted(std::string_view operation) const {
    // The two gates have separate messages: Permitted logs its own refusal, so the warning below
    // appears only for a peer that may cheat but does not run a developer build. A missing context
    // counts as refused too.
    if (!Permitted(operation)) return false;
    ICheatConsoleContext* context = ContextOrNull();
    if (context != nullptr && context->CheatDeveloperBuild()) return true;
    Engine::Log::WarningF("[Cheats] {0} refused: the device id leaves the application in a developer build only", operation);
    return false;
}

void CheatPopup::RenewDeviceId() {
    // The cheat permission is enough here, without a developer build: this method neither logs the
    // new id nor copies it anywhere outside.
    if (!Permitted("renew device id")) return;
    ICheatConsoleContext* context = ContextOrNull();
    if (context == nullptr) return;
    // The Google Games session is signed out and its profile reset before the log-on mode and the
    // id change. A missing manager skips only this step.
    if (GoogleGames::GoogleGamesManager* games = context->CheatGoogleGamesOrNull()) {
        games->GoogleGamesLogin().SignOut();
        games->GoogleGamesLogin().ActivateDebugResetProfile();
    }
    StoreDeviceLogon();
    if (Services::ExternalStorage* storage = context->CheatStorageOrNull()) Services::DeviceInfo::RenewDeviceId(*storage);
    (void)Engine::StoredSettings::Shared().Save();
    Engine::Log::Info("[Cheats] device id renewed, quitting");
    // Quitting comes last, after the log-on mode and the id are stored and the settings saved,
    // because the new values are used from the next start.
    context->CheatQuit();
}

void CheatPopup::SetCustomDeviceId() {
    if (!DeviceIdToolsPermitted("set custom device id")) return;
    ICheatConsoleContext* context = ContextOrNull();
    Services::ExternalStorage* storage = context != nullptr ? context->CheatStorageOrNull() : nullptr;
    // A storage pointer is found only through a context, so this one test also covers the use of
    // `context` at the end.
    if (storage == nullptr) return;
    // The new id is the clipboard's text as it stands, so it has to be copied before the button is
    // pressed.
    Services::DeviceInfo::SetCustomDeviceId(*storage, Platform::Clipboard::Instance().GetText());
    (void)Engine::StoredSettings::Shared().Save();
    Engine::Log::Info("[Cheats] custom device id set, quitting");
    context->CheatQuit();
}

void CheatPopup::CopyDeviceId() {
    // The stricter gate applies because the id itself goes to the clipboard, where other
    // applications can read it.
    if (!DeviceIdToolsPermitted("copy device id")) return;
    ICheatConsoleContext* context = ContextOrNull();
    if (Services::ExternalStorage* storage = context != nullptr ? context->CheatStorageOrNull() : nullptr) {
        Platform::Clipboard::Instance().SetText(Services::DeviceInfo::DeviceId(*storage));
    }
}

void CheatPopup::CopyAdvertisingId() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Ads::RewardedVideo* video = context != nullptr ? context->CheatRewardedVideoOrNull() : nullptr) {
        Platform::Clipboard::Instance().SetText(video->AdvertisingId());
    }
}

void CheatPopup::CopyAnalyticsUserId() { Platform::Clipboard::Instance().SetText(Platform::EngineAnalytics::UserId()); }

void CheatPopup::LogoutFb() {
    if (!Permitted("facebook log-out")) return;
    Platform::FacebookSdk::Instance().LogOut();
    StoreDeviceLogon();
    Engine::Log::Info("[Cheats] facebook log-out");
}

// SDK checks ------------------------------------------------------------------------------------------

void CheatPopup::CheckAds() {
    ICheatConsoleContext* context = ContextOrNull();
    if (Ads::RewardedVideo* video = context != nullptr ? context->CheatRewardedVideoOrNull() : nullptr) video->ValidateIntegration();
}

void CheatPopup::LoadInterstitials() {
    Platform::Ads::IronSource& ads = Platform::Ads::IronSource::Instance();
    Engine::Log::InfoF("[CheatPopup][LoadInterstitials] isInterstitialReady: {0}", ads.IsInterstitialReady());
    // A load is requested only while no ad is ready; with one ready, another press just writes the
    // log line.
    if (!ads.IsInterstitialReady()) ads.LoadInterstitial();
}

void CheatPopup::ShowInterstitials() {
    Platform::Ads::IronSource& ads = Platform::Ads::IronSource::Instance();
    Engine::Log::InfoF("[CheatPopup][ShowInterstitials] isInterstitialReady: {0}", ads.IsInterstitialReady());
    // The readiness is logged, not tested: the show call goes to the SDK either way.
    ads.ShowInterstitial({});
}

void CheatPopup::CheckKVOL() { Platform::Publisher::Kvol::Instance().IntegrationCheck(); }

// Reports and the panic ---------------------------------------------------------------------------------

void CheatPopup::CopyReport() {
    const Core::GameReport report(Core::GameLinks::ReportSources());
    (void)report.NativeShare();
}

void CheatPopup::SendServiceUserReport() {
    // Once the console has hidden, so that the report's screenshot shows the game.
    onHidedEv.Subscribe([](Core::WindowBaseView&) { SendUserReport(); });
    // The handler is subscribed before Close, so it is in place whenever the hiding finishes.
    // SendUserReport is static and the lambda captures nothing, so neither refers to the console
    // that is going away.
    Close();
}

void CheatPopup::SendUserReport() {
    ICheatConsoleContext* context = ContextOrNull();
    Framework::Bundles::BundleManager* bundles = context != nullptr ? context->CheatBundlesOrNull() : nullptr;
    if (bundles == nullptr) return;
    // A required template: its absence throws, as any missing asset does.
    const auto reference = bundles->GetAsset<Framework::Bundles::TemplateReference>(Util::UserReporter::TEMPLATE_PATH);
    // The bundle asset is only a reference holding a path; the template itself is then found by
    // that path. A path that leads to no template is raised as AssetNotFoundException.
    Engine::GameObject* original = Engine::Templates::Find(reference->templatePath);
    if (original == nullptr) throw Framework::Bundles::AssetNotFoundException(reference->templatePath);
    Engine::GameObject* copy = Engine::Object::Instantiate(*original);
    auto* reporter = copy != nullptr ? copy->GetComponent<Util::UserReporter>() : nullptr;
    if (reporter == nullptr) return;
    // The callback fetches the context again instead of keeping the one above, since the answer
    // can come later. Without a context or a factory the outcome is not shown.
    reporter->SendServiceReport(Util::UserReportType::UserReport, "User report", "", "", "", [](bool success) {
        ICheatConsoleContext* now = ContextOrNull();
        if (Core::PopUpFactory* factory = now != nullptr ? now->CheatPopUpFactoryOrNull() : nullptr) factory->ReportDialog(success);
    });
}

void CheatPopup::PanicTest() { throw GamePanicException("Test Exception"); }

void CheatPopup::GetObjectsTree() {
    try {
        int budget = kTreeBudget;
        nlohmann::ordered_json map = nlohmann::ordered_json::object();
        const std::vector<Engine::GameObject*> roots = Engine::SceneManager::RootObjects();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            // Root names need the same key check as siblings, because all roots share one map.
            const std::string key = UniqueKey(map, roots[i]->Name(), i);
            map[key] = Tree(*roots[i], budget);
        }
        // The clipboard is written only after the whole tree is built and dumped, so a failure
        // leaves its former text. dump() itself throws for names that are not valid UTF-8, which
        // the handler below also covers.
        Platform::Clipboard::Instance().SetText(map.dump());
    } catch (const std::exception& exception) {
        // Not into the log: a dump that fails must not raise the console's error flag.
        std::cout << exception.what() << std::endl;
    }
}

// Local test notifications --------------------------------------------------------------------------------

Platform::Publisher::LocalNotification CheatPopup::TestPush(std::string_view payloadId, std::string body) {
    Platform::Publisher::LocalNotification push;
    // The counter moves on after its value is taken, so a caller that puts the number into the
    // body must format it before this call. With the counter at 1234, body and identifier both say
    // 1234, and the next notification gets 1235.
    push.content.identifier = std::to_string(pushIdentifier++);
    push.content.title = "Notification title";
    push.content.body = std::move(body);
    push.content.developerPayload = {{"contentId", std::string(payloadId)}};
    push.delaySeconds = kTestPushDelaySeconds;
    return push;
}

void CheatPopup::SendAndroidPush(bool customView) {
    using KVOL::Notifications::NotificationsHandler;
    const auto& channel = RandomOf(NotificationsHandler::NotificationChannels());
    const std::string body =
        Engine::Format("Notification body. Id: {0}. channelId: {1}", pushIdentifier, channel.channelId);
    // The payload's content id differs between the plain and the custom variant, so the two can be
    // told apart when a notification is opened.
    Platform::Publisher::LocalNotification push = TestPush(customView ? "LocalCustomPushFromCheats" : "LocalPushFromCheats", body);
    Platform::Publisher::AndroidNotificationOptions android;
    if (!customView) android.smallIcon = "ic_notification_stat";
    android.channelId = channel.channelId;
    android.channelName = channel.title;
    android.groupId = channel.groupId;
    // The channel carries only the id of its group, so the name is searched for here; without a
    // match `groupName` keeps its default.
    for (const auto& group : NotificationsHandler::NotificationChannelGroups()) {
        if (group.id == channel.groupId) android.groupName = group.name;
    }
    // The custom layout receives its texts by view name. The same body also stays in the ordinary
    // content that TestPush filled.
    if (customView) {
        android.customView = "custom_notification";
        android.viewTexts = {{"content_title", "Quorvane :)"}, {"content_text", body}};
    }
    push.android = std::move(android);
    Platform::Publisher::Kvol::Instance().AddLocalNotification(std::move(push));
}

void CheatPopup::SendLocalPush() { SendAndroidPush(false); }

void CheatPopup::SendLocalPushWithCustomView() { SendAndroidPush(true); }

void CheatPopup::SendLocalPushIOS() {
    const auto& category = RandomOf(KVOL::Notifications::NotificationsHandler::IosNotificationCategories());
    // The arguments are evaluated before TestPush runs, so the body shows the number this
    // notification is about to get.
    Platform::Publisher::LocalNotification push = TestPush(
        "LocalPushFromCheats",
        Engine::Format("Notification body. Id: {0}. categoryIdentifier: {1}", pushIdentifier, category.identifier));
    push.ios = Platform::Publisher::IosNotificationOptions{kTestPushThread, category.identifier, {}, false};
    Platform::Publisher::Kvol::Instance().AddLocalNotification(std::move(push));
}

void CheatPopup::SendLocalPushWithCustomViewIOS() {
    const auto& category = RandomOf(KVOL::Notifications::NotificationsHandler::IosNotificationCategories());
    // Built without TestPush, because title and body are left unset here. It still takes its
    // number from the shared counter, in step with the other test buttons.
    Platform::Publisher::LocalNotification push;
    push.content.identifier = std::to_string(pushIdentifier++);
    push.content.developerPayload = {{"contentId", std::string("content-id")}};
    push.delaySeconds = kTestPushDelaySeconds;
    // The third field names a file here, where the plain iOS button passes an empty list.
    push.ios = Platform::Publisher::IosNotificationOptions{kTestPushThread, category.identifier, {"forrest.jpg"}, false};
    Platform::Publisher::Kvol::Instance().AddLocalNotification(std::move(push));
}

}  // namespace Varko::Cheats
