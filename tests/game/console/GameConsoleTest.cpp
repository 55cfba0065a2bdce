// The developer console in the composed client: opened by the back-quote key, its commands reach
// the loopback game server only once the server grants cheats, its forced spins act on the
// context's slot machine, and its switches and connection tools take effect through the context's
// bundle manager and director on the next start.

#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/BundleManager.h"
#include "cheats/console/CheatPopup.h"
#include "core/client.pb.h"
#include "core/config/PeerInfo.h"
#include "core/items.pb.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/cheats.pb.h"
#include "server/protocol/Enums.h"
#include "platform/ads/IronSource.h"
#include "platform/clipboard/Clipboard.h"
#include "services/ads/RewardedVideo.h"
#include "shop/offers/OfferController.h"
#include "services/settings/GameSettings.h"
#include "services/social/GoogleGamesLogin.h"
#include "services/storage/DeviceInfo.h"
#include "services/storage/ExternalStorage.h"
#include "slot/machine/BanditManager.h"
#include "widgets/effects/EffectSystem.h"
#include "tests/game/GameTestFixture.h"

namespace VarkoTest {
namespace {

namespace MsgCheats = com::brisenkovald::game::protocol::MsgCheats;
namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ItemType;
using Varko::Cheats::CheatPopup;

// The tests work the client as a player would, through queued keys and frames, and read the
// outcome from the messages the server peer received, the log and the context's managers. Start
// comes first, since the other helpers need a running client and its peer, and Open comes before
// Type, which writes into the open popup without looking whether there is one.
class GameConsoleTest : public GameTest {
protected:
    // The console is reached through static functions, so its state is reset on both sides of a
    // test: nothing comes in from an earlier test and nothing is left for the next.
    GameConsoleTest() { CheatPopup::ResetStatics(); }
    ~GameConsoleTest() override { CheatPopup::ResetStatics(); }

    void Start() {
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    }
    // The grant travels as a server message and holds only once the client has taken it in, so the
    // wait is on the client's own permission; a command typed before that would be ignored.
    void GrantCheats() {
        MsgClient::PeerPermissions permissions;
        permissions.set_cheats(true);
        peer->Send(permissions);
        ASSERT_TRUE(RunUntil([&] { return Context().PeerInfo().CheatsAllowed(); })) << Dump();
    }
    // Both halves of the press are only queued here: the caller has to run frames before anything
    // reacts.
    static void Press(Engine::KeyCode key) {
        Engine::Input::QueueKey(key, true);
        Engine::Input::QueueKey(key, false);
    }
    /// Back-quote, as a player at a keyboard opens the console.
    CheatPopup* Open() {
        Press(Engine::KeyCode::BackQuote);
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT;
        // callers check the result for null instead.
        EXPECT_TRUE(RunUntil([] { return CheatPopup::PopupOrNull() != nullptr; })) << Dump();
        Frame();
        return CheatPopup::PopupOrNull();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The text is put into the field whole, and only Return goes through the input queue. One
    // frame follows, so callers expecting a message at the server still wait for it with RunUntil.
    void Type(const std::string& line) {
        CheatPopup::PopupOrNull()->inputField->SetText(line);
        Press(Engine::KeyCode::Return);
        Frame();
    }
    // Picks the messages of one type in order of arrival. The list covers the whole test so far,
    // so counts include what earlier steps sent; the pointers are borrowed from the peer, which
    // keeps the messages.
    template <typename T>
    [[nodiscard]] std::vector<const T*> Received() const {
        std::vector<const T*> found;
        for (const auto& message : peer->received) {
            if (const auto* typed = dynamic_cast<const T*>(message.get())) found.push_back(typed);
        }
        return found;
    }
};

TEST_F(GameConsoleTest, TypedCommandsReachTheGameServerOnlyOnceTheServerGrantsCheats) {
    Start();
    ASSERT_NE(Open(), nullptr);
    Type("spawn coins 5000");
    // A message that must not come cannot be waited for, so a few frames give it the time to
    // arrive before its absence is checked.
    Frames(5);
    EXPECT_TRUE(Received<MsgCheats::Spawn>().empty());
    ASSERT_NE(CheatPopup::PopupOrNull(), nullptr) << "without cheats Return does nothing";
    EXPECT_TRUE(CheatPopup::Commands().empty());
    // The refused command left the console open. It has to be gone before the next Open, whose
    // wait would otherwise be met at once by the old popup.
    Press(Engine::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([] { return CheatPopup::PopupOrNull() == nullptr; })) << Dump();

    GrantCheats();
    ASSERT_NE(Open(), nullptr);
    Type("spawn coins 5000");
    ASSERT_TRUE(RunUntil([&] { return !Received<MsgCheats::Spawn>().empty(); })) << Dump();
    const MsgCheats::Spawn& spawn = *Received<MsgCheats::Spawn>().front();
    EXPECT_EQ(spawn.type_id(), static_cast<std::int32_t>(ItemType::coins));
    // The 5000 typed for coins reaches the server as 5, and the log line shows the same 5.
    EXPECT_EQ(spawn.num(), 5);
    EXPECT_TRUE(Logged("[Cheats] spawn coins 5"));
    // An accepted command closes the console by itself, with no Escape.
    EXPECT_TRUE(RunUntil([] { return CheatPopup::PopupOrNull() == nullptr; }));
}

TEST_F(GameConsoleTest, ForcedSpinsActOnTheContextsMainSlotMachine) {
    Start();
    GrantCheats();
    SendMainSlot("Coin,Attack,AttackX3");
    ASSERT_NE(Open(), nullptr);
    Type("Spin 1000 Coin coin x Jackpot");
    ASSERT_TRUE(RunUntil([&] { return !Received<MsgItems::ApplyAction>().empty(); })) << Dump();
    const MsgItems::ApplyAction& typed = *Received<MsgItems::ApplyAction>().front();
    EXPECT_EQ(typed.item(), 30);
    EXPECT_EQ(typed.choice(), static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Cheat));
    EXPECT_EQ(typed.arg1(), 1000);
    // "Coin" and "coin" both give 3, so case does not matter; "x" and "Jackpot", neither of them
    // on the reels sent above, add nothing. The 1000 went into arg1.
    EXPECT_EQ(std::vector<std::int32_t>(typed.args().begin(), typed.args().end()), (std::vector<std::int32_t>{3, 3}));

    // The reels hold Attack and AttackX3, not AttackX2: two spins.
    ASSERT_NE(Open(), nullptr);
    CheatPopup::PopupOrNull()->BanditAttack(7);
    // The typed spin is still in the list, so two more make three.
    ASSERT_TRUE(RunUntil([&] { return Received<MsgItems::ApplyAction>().size() >= 3; })) << Dump();
    // Further frames let a surplus spin arrive, so that the exact count below can catch it.
    Frames(3);
    const auto actions = Received<MsgItems::ApplyAction>();
    ASSERT_EQ(actions.size(), 3U);
    EXPECT_EQ(actions[1]->args(0), static_cast<std::int32_t>(BrisenKovald::Enums::BanditSlot::Attack));
    EXPECT_EQ(actions[2]->args(0), static_cast<std::int32_t>(BrisenKovald::Enums::BanditSlot::AttackX3));
}

TEST_F(GameConsoleTest, TheForcedGraphicsScaleIsWhatTheBundleManagerChoosesOnTheNextStart) {
    Start();
    ASSERT_NE(Open(), nullptr);
    CheatPopup::PopupOrNull()->CheatScaleClick();
    // The click only stores the choice. The default of 0 makes a missing value fail here.
    EXPECT_EQ(Engine::StoredSettings::Shared().GetInt(std::string(CheatPopup::CUSTOM_SCALE_PREF), 0), 3);
    Varko::Game::Restart(Varko::GameRestartReason::Cheat);
    // Waiting for this line first ties the check to the new start, where the stored 3 is read; it
    // then shows up as "/3x/" in the bundles' address.
    ASSERT_TRUE(RunUntil([&] { return Logged("[BundleManager] [GetGraphicsScale] Cheat graphics scale 3"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    EXPECT_NE(Context().BundleManager().ExternalBundlesUrl().find("/3x/"), std::string::npos);
}

TEST_F(GameConsoleTest, LoginRestartsIntoALogInByUserNameInADeveloperBuildOnly) {
    const bool debugBuild = Engine::Application::IsDebugBuild();
    for (const bool developer : {true, false}) {
        SCOPED_TRACE(developer ? "developer build" : "release build");
        Engine::Application::SetDebugBuild(developer);
        // The release pass goes on in the client that the developer pass restarted, so only the
        // first pass has to start one.
        if (!Started()) Start();
        GrantCheats();
        ASSERT_NE(Open(), nullptr);
        // Earlier log-ins stay in the list, so only its growth shows that the command led to a new
        // one.
        const std::size_t before = logIns.size();
        // The command names the test's own peer, so the new log-in comes back to the same server.
        Type("login user1 127.0.0.1 " + std::to_string(peer->Port()));
        ASSERT_TRUE(RunUntil([&] { return logIns.size() > before && Started(); })) << Dump();
        const auto* byName = dynamic_cast<const MsgClient::Login*>(logIns.back().get());
        if (developer) {
            ASSERT_NE(byName, nullptr) << Dump();
            EXPECT_EQ(byName->user_name(), "user1");
        } else {
            // The release build restarts and logs in as well, but with another kind of message, as
            // the stored parameters are passed over.
            EXPECT_EQ(byName, nullptr);
            EXPECT_TRUE(Logged("Stored \"connectionParams\" ignored"));
        }
    }
    // The flag is static and would outlast this test, so the value found at the start is put back.
    Engine::Application::SetDebugBuild(debugBuild);
}

TEST_F(GameConsoleTest, TheToolsReachTheContextsManagers) {
    const bool debugBuild = Engine::Application::IsDebugBuild();
    Engine::Application::SetDebugBuild(true);
    Start();
    GrantCheats();
    CheatPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->BlockBars();
    EXPECT_EQ(Context().EffectSystem().BarBlockCounter(), 1);
    popup->CheckAds();
    EXPECT_EQ(Platform::Ads::IronSource::Instance().IntegrationChecks(), 1);
    popup->CopyDeviceId();
    EXPECT_EQ(Platform::Clipboard::Instance().GetText(), Varko::Services::DeviceInfo::DeviceId(Context().ExternalStorage()));
    popup->CopyAdvertisingId();
    EXPECT_EQ(Platform::Clipboard::Instance().GetText(), Context().RewardedVideo().AdvertisingId());
    popup->ShowRepairShop();
    EXPECT_TRUE(Logged("[ShopController] [ShowSpecialShopPopup]")) << "the shop's windows answer";
    // The offers' developer window switch is the context's scheduler's, and flips back.
    ASSERT_FALSE(Context().OfferController().ShowDebugInfo());
    popup->ShowHideOffersDebugInfo();
    EXPECT_TRUE(Context().OfferController().ShowDebugInfo());
    popup->ShowHideOffersDebugInfo();
    EXPECT_FALSE(Context().OfferController().ShowDebugInfo());

    // This goes into the console opened at the top of the test. The command closes it, so the next
    // step opens a new one.
    Type("mute");
    EXPECT_TRUE(Context().GameSettings().SfxMute());
    EXPECT_TRUE(Context().GameSettings().MusicMute());
    ASSERT_TRUE(RunUntil([] { return CheatPopup::PopupOrNull() == nullptr; }));
    // The line may already have been logged by now, so the check is for exactly one more.
    const std::size_t homes = CountLogged("[NavigationManager] [NavigateHome]");
    Open()->NavigateHome();
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateHome]"), homes + 1);
    ASSERT_TRUE(RunUntil([] { return CheatPopup::PopupOrNull() == nullptr; }));

    // A new device id quits, to take effect at the next start.
    Open()->RenewDeviceId();
    Varko::Services::ExternalStorage& storage = Context().ExternalStorage();
    EXPECT_NE(Varko::Services::DeviceInfo::DeviceId(storage).find("-rnd"), std::string::npos);
    EXPECT_EQ(storage.GetInt(Varko::GoogleGames::GoogleGamesLogin::LogonDebugResetProfile, 0), 1);
    EXPECT_EQ(storage.GetString("LogonHandler.LogonMode", ""), "Device");
    // Quitting is only requested: the client keeps running, and the steps below use the console
    // that is still open.
    EXPECT_TRUE(Engine::Application::QuitRequested());

    CheatPopup* console = CheatPopup::PopupOrNull();
    ASSERT_NE(console, nullptr);
    console->SelectTab(3);
    // A button handler's exception reaches the log as the engine's frame guard logs it.
    Engine::GameObject* panic = nullptr;
    for (auto* button : console->GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
        if (button->GetGameObject().Name() == "PanicTest") panic = &button->GetGameObject();
    }
    ASSERT_NE(panic, nullptr);
    try {
        (void)panic->GetComponent<Engine::Button>()->Click();
    } catch (...) {
        // The click is made straight from the test, so the test itself hands the exception to the
        // log, from inside the catch, where it is still current.
        Engine::Log::Exception(std::current_exception());
    }
    ASSERT_TRUE(RunUntil([&] { return Logged("ShowPanicPopup"); })) << Dump();

    Engine::Application::SetDebugBuild(debugBuild);
}

}  // namespace
}  // namespace VarkoTest
