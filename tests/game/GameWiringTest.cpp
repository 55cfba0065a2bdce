// The links of the composed client: each manager's connection to the platform stand-ins and to
// the other managers, seen through the client built by its two hooks over the scripted peers.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/GameTestFixture.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/TemplateContainer.h"
#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"
#include "engine/tween/Tween.h"
#include "platform/ads/IronSource.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/haptics/Haptics.h"
#include "platform/publisher/Kvol.h"
#include "platform/share/ShareSheet.h"
#include "platform/social/FacebookSdk.h"
#include "server/items/ItemOrBonus.h"
#include "services/ads/RewardedVideo.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/logon/LogonHandler.h"
#include "services/rateapp/RateAppButton.h"
#include "services/settings/SettingsPopup.h"
#include "services/vibration/VibrationBank.h"
#include "services/vibration/VibrationController.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/PanicPopup.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "tests/support/assets/GroupShown.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace VarkoTest {
namespace {

using Varko::Core::GameContextStatus;

// Adds three shortcuts to the game fixture: a start that waits for the running game, the report
// headers as a map, and a search for a view by its type.
class GameWiringTest : public GameTest {
protected:
    // An ASSERT ends only the function it stands in. When the start fails here, the failure is
    // recorded and the dump printed, but the calling test goes on with its next line.
    void StartAndWait() {
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    }

    [[nodiscard]] std::map<std::string, std::string> Headers() const {
        std::map<std::string, std::string> headers;
        // Keys and values are optional, and an absent one becomes an empty string. A key that
        // occurs twice keeps its later value, because the map entry is overwritten.
        for (const auto& [key, value] : Context().GameReportHeaders().ToVector()) headers[key.value_or("")] = value.value_or("");
        return headers;
    }

    template <typename T>
    static T* Find() {
        // Walks the scene roots in order and returns the first match, or null when there is none.
        // With two views of one type alive, the result depends on the order of the roots.
        for (auto* root : Engine::SceneManager::RootObjects()) {
            if (auto* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }
};

TEST_F(GameWiringTest, StartActivatesFacebookAndReportsTheAdvertiserAndTheUserIdToTheSdks) {
    StartAndWait();
    auto& facebook = Platform::FacebookSdk::Instance();
    EXPECT_TRUE(facebook.IsInitialized());
    EXPECT_EQ(facebook.Activations(), 1);
    const std::string advertiser = Platform::Ads::IronSource::Instance().GetAdvertiserId();
    // An empty id would cut the expected log text down to its bare prefix, and the next check
    // could pass without an advertiser, so the test stops here.
    ASSERT_FALSE(advertiser.empty());
    EXPECT_TRUE(Logged("[GameDirector][StartupRoutine]: " + advertiser)) << Dump();
    EXPECT_FALSE(Logged("Unexpected IEnvironmentApi"));
    EXPECT_EQ(Platform::Publisher::Kvol::Instance().UserId(), "42") << "the log-in reply's id";

    // Every start activates the app again; the SDK is initialised once.
    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    // Started may still hold from the first run, so the wait also asks for the teardown's log
    // line; both together mean that the second start is done.
    ASSERT_TRUE(RunUntil([&] { return Logged("tearing down") && Started(); })) << Dump();
    EXPECT_EQ(facebook.Activations(), 2);
}

TEST_F(GameWiringTest, LogInCarriesTheBuildsVersionAndTheOutsideIdsOfTheSdks) {
    // Set before the start, because the log-in payload that must carry this id is built during it.
    Platform::EngineAnalytics::SetUserId("engine-analytics-7");
    StartAndWait();
    const std::string& version = Engine::Application::Version();
    EXPECT_NE(version, "0.0.0");
    ASSERT_FALSE(logIns.empty());
    // The first log-in message must be the by-token kind; the cast gives null for another kind and
    // the ASSERT stops before login is used.
    const auto* login = dynamic_cast<const com::brisenkovald::core::protocol::MsgClient::LoginByToken*>(logIns[0].get());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->build(), version);
    EXPECT_TRUE(Logged("[Game] [OnBeforeFirstSceneLoad] Version " + version)) << Dump();

    // The loop checks only calls to "/select". If none were made, it would check nothing and pass,
    // so the flag proves that at least one payload was seen.
    bool sawLogIn = false;
    for (const auto& call : web.Calls()) {
        if (call.path != "/select") continue;
        const auto payload = call.PayloadJson();
        sawLogIn = true;
        EXPECT_EQ(payload["clientTag"], version);
        EXPECT_EQ(payload["appsflyer"]["deviceId"], Platform::Publisher::Kvol::Instance().AppsFlyerId());
        EXPECT_EQ(payload["appsflyer"]["advertisingId"], Platform::Ads::IronSource::Instance().GetAdvertiserId());
        EXPECT_EQ(payload["analyticsUserId"], "engine-analytics-7");
    }
    EXPECT_TRUE(sawLogIn);
}

TEST_F(GameWiringTest, ReportHeadersReadTheFacebookTokenAndTheDeviceFacts) {
    // Current returns a reference to the shared device record. The facts are written into it
    // before the start, and the headers must then repeat them, with the memory sizes as a number
    // followed by " MB".
    auto& device = Engine::SystemInfo::Current();
    device.deviceType = Engine::DeviceType::Handheld;
    device.deviceModel = "Pixel 7";
    device.systemMemorySize = 7800;
    device.graphicsMemorySize = 1024;
    device.graphicsDeviceName = "Mali-G710";
    device.graphicsDeviceVendor = "ARM";
    // The login holds a token, a user id and two permissions. The id must appear in one header and
    // the permissions, joined by a comma and a blank, in another.
    Platform::FacebookSdk::Instance().SetLoggedIn({"secret-token", "fb-1001", {"public_profile", "user_friends"}});
    StartAndWait();
    const auto headers = Headers();
    // at throws for a key that is absent, so a header that was never written fails the test and
    // does not read as empty.
    EXPECT_EQ(headers.at("Device Type"), "Handheld");
    EXPECT_EQ(headers.at("Device Model"), "Pixel 7");
    EXPECT_EQ(headers.at("System Memory"), "7800 MB");
    EXPECT_EQ(headers.at("Graphics Memory"), "1024 MB");
    EXPECT_EQ(headers.at("Graphics Device Name"), "Mali-G710");
    EXPECT_EQ(headers.at("Graphics Device Vendor"), "ARM");
    EXPECT_EQ(headers.at("Facebook ID"), "fb-1001");
    EXPECT_EQ(headers.at("Facebook Permissions"), "public_profile, user_friends");
    EXPECT_EQ(headers.at("User ID"), std::to_string(web.Environment().userId));
    // The access token may not leak into a report, whichever header would carry it, so every value
    // is searched for it.
    for (const auto& [key, value] : headers) EXPECT_EQ(value.find("secret-token"), std::string::npos) << key;
}

TEST_F(GameWiringTest, PauseReachesTheRewardedVideo) {
    Platform::Ads::IronSource::Instance().SetAutoPlay(false);
    StartAndWait();
    ASSERT_TRUE(Context().RewardedVideo().ShowRewardedVideo(Varko::Ads::RewardVideoPlacement::AdvCoins, [](bool) {}));
    // No frame runs between raising the event and counting the log lines, so the call must reach
    // the video manager directly. The count is cumulative: one line after the pause, a second
    // after the return.
    Engine::Application::RaisePauseChanged(true);
    EXPECT_EQ(CountLogged("[RewardedVideo] [OnApplicationPause]"), 1u) << Dump();
    Engine::Application::RaisePauseChanged(false);
    EXPECT_EQ(CountLogged("[RewardedVideo] [OnApplicationPause]"), 2u);
    EXPECT_TRUE(Logged("[AppEvents] wake up"));
}

TEST_F(GameWiringTest, AWindowPlaysItsSoundEventAndStartsItsVibrationOnShow) {
    StartAndWait();
    EXPECT_FALSE(Logged("No audio configuration")) << Dump();
    EXPECT_FALSE(Logged("No vibration configuration"));
    EXPECT_EQ(Engine::AudioSource::StartsOf("Map"), 1) << "start-up fades the map's music in";
    Platform::Haptics::Instance().SetHapticsActive(true);
    // Counted after haptics are switched on and before the window exists, so the one extra call
    // found later is the window's own.
    const std::size_t before = Platform::Haptics::Instance().Calls().size();

    // Both the event and the pattern come from the base bundle's stored assets.
    // A window as its templates make it: its animator has the bool "showed" the view sets.
    Engine::GameObject* window = Engine::GameObject::Create("BuzzWindow");
    window->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Varko::Core::PopUpTemplates::WindowController());
    auto* view = window->AddComponent<Varko::Core::WindowBaseView>();
    // The three fields are set after the view is added and before the frame that shows it. That
    // frame is the only one the test runs, so both the sound and the vibration must start within
    // it.
    view->showVibrationPatternId = "SoftImpact";
    view->showAudioEvent = "Assets/Varko/Audio/Events/OpenPopup.asset";
    view->showAudioId = "PopupShow";  // the event wins over the id
    Frame();
    EXPECT_EQ(Engine::AudioSource::StartsOf("OpenPopup"), 1) << Dump();
    EXPECT_EQ(Engine::AudioSource::StartsOf("PopupShow"), 0);
    EXPECT_FALSE(Logged("no sound event"));
    // The size is asserted before the last call is read; with no call recorded, back would have
    // nothing to return.
    ASSERT_EQ(Platform::Haptics::Instance().Calls().size(), before + 1) << Dump();
    EXPECT_EQ(Platform::Haptics::Instance().Calls().back().type, Platform::HapticTypes::SoftImpact);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_FALSE(HasObject("PanicPopup"));
}

TEST_F(GameWiringTest, ABaseBundleWithoutTheAudioConfigurationEndsTheStartUpNamingIt) {
    // The flag must change before WriteBundles, and the bundles must be rewritten before StartGame
    // loads them. StartGame is called directly because this start is expected to end in the panic
    // pop-up, which StartAndWait would report as a failure.
    shipSoundAssets = false;
    WriteBundles();
    StartGame();
    EXPECT_TRUE(RunUntil([] { return HasObject("PanicPopup"); })) << Dump();
    EXPECT_TRUE(Logged("Assets/Varko/Audio/Configs/AudioConfig.asset")) << Dump();
}

TEST_F(GameWiringTest, LoadingTimesLeaveTheClientAsEngineAnalyticsEvents) {
    StartAndWait();
    std::vector<std::string> names;
    // The names are copied in the order of the events, so a position found in this list is also
    // the index of the event itself.
    for (const auto& event : Platform::EngineAnalytics::ReceivedEvents()) names.push_back(event.name);
    const auto app = std::find(names.begin(), names.end(), "app_loading_complete");
    ASSERT_NE(app, names.end()) << Dump();
    const auto& event = Platform::EngineAnalytics::ReceivedEvents()[static_cast<std::size_t>(app - names.begin())];
    // std::get throws when the variant holds another type, so these lines fix the type of each
    // field as well as its value: a 64-bit integer for the scale, a string for the network.
    EXPECT_EQ(std::get<std::int64_t>(event.data.at("graphicsScale")), Context().BundleManager().GraphicsScale());
    EXPECT_EQ(std::get<std::string>(event.data.at("network")), "wifi");
    bool startupBundle = false;
    for (const auto& sent : Platform::EngineAnalytics::ReceivedEvents()) {
        // The name is tested first, and && stops there for other events, so bundleName is looked
        // up just where the event is a bundle's. An event without that key would make at throw.
        startupBundle |= sent.name == "bundle_loading_complete" &&
                         std::get<std::string>(sent.data.at("bundleName")) == "startup";
    }
    EXPECT_TRUE(startupBundle) << "the uncached start-up bundle's download time";
}

TEST_F(GameWiringTest, AddingTheFriendsPermissionReloadsTheFriends) {
    // The session starts without the friends permission, which leaves AddFriendsPermission
    // something to add.
    Platform::FacebookSdk::Instance().SetLoggedIn({"token", "fb-1", {"public_profile"}});
    StartAndWait();
    // The start may have requested friends already, so the test compares with the count so far and
    // does not look for a first request.
    const std::size_t before = CountLogged("[FacebookFriends] Request friends");
    Context().LogonHandler().AddFriendsPermission();
    ASSERT_TRUE(RunUntil([&] { return CountLogged("[FacebookFriends] Request friends") > before; })) << Dump();
    EXPECT_TRUE(Logged("[LogonHandler][AddFriendsPermission] logged in"));
}

// The copied id is the player's own (the log-in reply's), not the environment's, which a direct
// connection does not even have.
TEST_F(GameWiringTest, TheSettingsWindowCopiesThePlayersOwnIdToTheClipboard) {
    loginReplyId = 424242;
    // If the two ids were equal, copying the wrong one would pass unnoticed; the test insists on
    // the difference before it starts.
    ASSERT_NE(web.Environment().userId, loginReplyId);
    StartAndWait();
    Context().PopUpFactory().ShowSettingsPopup();
    auto* popup = Find<Varko::Settings::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnCopyUserIdButton();
    EXPECT_EQ(Platform::Clipboard::Instance().GetText(), "424242");
}

// The rate window's Rate button is the rate-app button: a press stores that the player rated, so
// the prompt never comes back, and opens the store's review page, beside closing the window.
TEST_F(GameWiringTest, TheRateWindowsRateButtonRecordsTheRatingAndOpensTheReviewPage) {
    StartAndWait();
    Context().PopUpFactory().ShowRateAppPopup([] {});
    Frame();
    auto* window = Find<Varko::Core::DialogWindowView>();
    ASSERT_NE(window, nullptr) << Dump();
    Engine::GameObject* rate = window->GetGameObject().Find("ButtonOk");
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(rate->GetComponent<Varko::RateApp::RateAppButton>(), nullptr);
    rate->GetComponent<Engine::Button>()->Click();
    Frame();
    EXPECT_EQ(Engine::StoredSettings::Shared().GetInt("RateApp"), 1);
    // Calling back on an empty list is undefined, so the test ends here when no page was opened.
    ASSERT_FALSE(Engine::Application::OpenedURLs().empty());
    EXPECT_NE(Engine::Application::OpenedURLs().back().find("review"), std::string::npos) << Engine::Application::OpenedURLs().back();
}

// The offerwall's rewards stay unseen until the parrot's chest opens, then show one by one; they
// fly to their HUD bars last first, each unseen once it takes off, the bars count up on arrival,
// and the window closes once every carrier has landed.
TEST_F(GameWiringTest, OfferwallRewardsFlyToTheHudAndTheWindowClosesAfterTheLast) {
    StartAndWait();
    // The carriers need bars to fly to. These bare objects stand in for them and are found by
    // their tags.
    for (const char* tag : {"Varko/UI/CoinsBar", "Varko/UI/BanditGlobalMap"}) {
        Engine::GameObject::Create(tag)->SetTag(tag);
    }
    std::vector<std::pair<BrisenKovald::Enums::ItemType, std::int64_t>> counted;
    Context().EffectSystem().evSetCounter().Subscribe(
        [&](BrisenKovald::Enums::ItemType type, std::int64_t amount, float) { counted.emplace_back(type, amount); });
    // The callbacks hold references to counted and claims, which live until the end of the test,
    // past the window's closing.
    int claims = 0;
    using BrisenKovald::Server::ItemOrBonus;
    // The type sits in the bits from 18 up and the amount below them: (2 << 18) | 5 is 524,293,
    // type 2 with amount 5, and (3 << 18) | 7 is 786,439, type 3 with amount 7. The second reward
    // flies first, so its type, energy, is counted first.
    const std::vector<ItemOrBonus> rewards{ItemOrBonus::Unpack((2 << 18) | 5), ItemOrBonus::Unpack((3 << 18) | 7)};
    Varko::Ads::OfferwallRewardPopup::Show(Context().PopUpFactory(), rewards, [&] { ++claims; });
    auto* popup = Find<Varko::Ads::OfferwallRewardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunUntil([&] { return popup->collectButton->Interactable(); }));
    // The chest opens by itself once the window has shown; the rewards then show 0.15 s apart.
    const auto views = popup->rewardPackView->ItemOrBonusViews();
    ASSERT_EQ(views.size(), 2u);
    const auto seen = [](Varko::Framework::Inventory::ItemOrBonusView* view) { return Seen(view->GetGameObject()); };
    EXPECT_FALSE(seen(views[0])) << "the chest is still shut";
    // Steps of 0.01 s are much finer than the 0.15 s between the rewards, so a frame in which the
    // first is seen and the second is not cannot be stepped over. With a coarse step both could
    // appear at once.
    ASSERT_TRUE(RunUntil([&] { return seen(views[0]); }, 0.01)) << Dump();
    EXPECT_FALSE(seen(views[1]));
    ASSERT_TRUE(RunUntil([&] { return seen(views[1]); }, 0.01)) << Dump();
    ASSERT_TRUE(popup->collectButton->Click());
    EXPECT_EQ(claims, 1);
    // The clock now advances by hand: 0.05 s after the press one carrier flies, and at 0.05 + 0.15
    // = 0.20 s the second has followed. A short extra frame then lets the first view be seen as
    // hidden.
    Frame(0.05);
    EXPECT_EQ(popup->CarriersInFlight(), 1) << "the last reward takes off first";
    EXPECT_FALSE(seen(views[1]));
    EXPECT_TRUE(seen(views[0]));
    Frame(0.15);
    EXPECT_EQ(popup->CarriersInFlight(), 2);
    Frame(0.01);
    EXPECT_FALSE(seen(views[0]));
    ASSERT_TRUE(RunUntil([&] { return Find<Varko::Ads::OfferwallRewardPopup>() == nullptr; }, 0.05)) << Dump();
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0].first, BrisenKovald::Enums::ItemType::energy);
    EXPECT_EQ(counted[1].first, BrisenKovald::Enums::ItemType::coins);
    // Checked again after the window has closed, because closing must not claim a second time.
    EXPECT_EQ(claims, 1);
}

// One device and the scale it must get. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct ScaleCase {
    const char* name;
    int width;
    int height;
    int systemMemory;
    int graphicsMemory;
    int scale;
};

class GraphicsScaleTest : public GameWiringTest, public ::testing::WithParamInterface<ScaleCase> {};

// The best profile asks for more than 2.001 screen pixels per stage unit, 2049 MB of memory and
// 500 MB of graphics memory.
TEST_P(GraphicsScaleTest, TheBestProfileNeedsAllThreeMinimums) {
    // The screen and both memory sizes are set before the first hook runs, because the scale is
    // chosen there. No scene is loaded and the game is not started; the bundle manager can already
    // be asked.
    const ScaleCase& c = GetParam();
    Engine::Screen::SetResolution(c.width, c.height);
    Engine::SystemInfo::Current().systemMemorySize = c.systemMemory;
    Engine::SystemInfo::Current().graphicsMemorySize = c.graphicsMemory;
    Varko::Game::Configure(Options());
    Varko::Game::OnBeforeFirstSceneLoad();
    EXPECT_EQ(Context().BundleManager().GraphicsScale(), c.scale);
}

// The first row meets both memory limits exactly, 2049 and 500, and gets scale 3. Each other row
// misses a single limit and falls to 2: the smaller screen, 2048 MB (one too few), or 499 MB of
// graphics memory (one too few).
INSTANTIATE_TEST_SUITE_P(Device, GraphicsScaleTest,
                         ::testing::Values(ScaleCase{"LargeScreen", 1080, 1920, 2049, 500, 3},
                                           ScaleCase{"LowPixelScale", 720, 1280, 4000, 1024, 2},
                                           ScaleCase{"LowMemory", 1080, 1920, 2048, 1024, 2},
                                           ScaleCase{"LowGraphicsMemory", 1080, 1920, 4000, 499, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A start that fails before any bundle is loaded still shows the panic pop-up (its template is
// the program's own), writes the report, and its quit ends the process with a failure status.
TEST_F(GameWiringTest, AConfigurationWithoutBundlesShowsThePanicPopUpAndQuitsWithAFailure) {
    Varko::GameOptions options = Options();
    // An empty bundle configuration is what makes the start fail. The hooks are then called by
    // hand around the loading of scene 0, in the order a normal start needs.
    options.bundleConfig = {};
    Varko::Game::Configure(options);
    Varko::Game::OnBeforeFirstSceneLoad();
    Engine::SceneManager::LoadScene(0);
    (void)Varko::Game::OnAfterFirstSceneLoad();
    ASSERT_TRUE(RunUntil([&] { return HasObject("PanicPopup"); })) << Dump();
    auto* panic = Find<Varko::Util::PanicPopup>();
    ASSERT_NE(panic, nullptr);
    EXPECT_NE(panic->AddInfo->Text().find("couldn't load manifest"), std::string::npos) << panic->AddInfo->Text();
    Frame();
    Frame();

    ASSERT_TRUE(panic->GetGameObject().Find("ButtonGears")->GetComponent<Engine::Button>()->Click());
    ASSERT_EQ(Platform::ShareSheet::Instance().Requests().size(), 1u);
    // The gears button shares the report as a file. The test opens that path and looks for the
    // same error text as in the pop-up, so the file must be fully written by the time of the share
    // request.
    const std::string reportPath = Platform::ShareSheet::Instance().Requests()[0].files.at(0).path;
    std::ifstream report(reportPath);
    std::stringstream text;
    text << report.rdbuf();
    EXPECT_NE(text.str().find("couldn't load manifest"), std::string::npos);

    // Sharing the report must leave the program running; the quit request may come only from the
    // green button.
    EXPECT_FALSE(Engine::Application::QuitRequested());
    ASSERT_TRUE(panic->GetGameObject().Find("ButtonGreen")->GetComponent<Engine::Button>()->Click());
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_NE(Engine::Application::ExitCode(), 0);
}

}  // namespace
}  // namespace VarkoTest
