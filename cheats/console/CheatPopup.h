#pragma once
// The developer console: diagnostics for every player; for a peer the server allows to cheat,
// the administrator tabs, the command line and the buttons that send cheat requests.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace BrisenKovald::Enums {
enum class ActionChoice : std::int32_t;
enum class BanditSlot : std::int32_t;
enum class ItemType : std::int32_t;
}
namespace BrisenKovald::Protocol {
struct CheatCommand;
enum class CheatOperation;
}
namespace Platform::Publisher {
struct LocalNotification;
}
namespace Engine {
class InputField;
class Routine;
class TextLabel;
}

namespace Varko::Cheats {

class ICheatConsoleContext;

/// One console at a time (`Popup`); it closes with its hide animation and is destroyed. The
/// statics live for the process: the last tab, the history, the switches' states.
///
/// Every operation that sends a request or changes the account, the device id, the connection or
/// the log-in token checks `PeerInfo.CheatsAllowed` itself (a button hidden by the template is
/// still a button); the diagnostics stay open to everyone. Main thread only.
class CheatPopup : public Core::WindowBaseView {
public:
    static constexpr std::string_view TEMPLATE = "Cheats/CheatPopup";
    static constexpr std::string_view TEMPLATE_BASE = "Cheats/CheatPopupBase";
    /// The stored integer of the forced graphics scale (0: automatic).
    static const std::string_view CUSTOM_SCALE_PREF;
    static constexpr std::int32_t TEST_PUSH_FIRST_ID = 1234;

    CheatPopup();
    CheatPopup(const CheatPopup& other);
    ~CheatPopup() override;
    ENGINE_CLONEABLE(CheatPopup)

    /// Opens the console from "Cheats/CheatPopup", else "Cheats/CheatPopupBase"; a warning when
    /// one exists already or no template is loaded.
    static void Popup();
    /// The console that exists, or null.
    [[nodiscard]] static CheatPopup* PopupOrNull();

    [[nodiscard]] static bool HasFakeLocationForBanditView() { return fakeLocationForBanditView != -1; }
    [[nodiscard]] static std::int32_t FakeLocationForBanditView() { return fakeLocationForBanditView; }
    [[nodiscard]] static std::int32_t CheatScale() { return cheatScale; }
    [[nodiscard]] static std::int32_t PrevPage() { return prevPage; }
    [[nodiscard]] static const std::vector<std::string>& Commands() { return commands; }
    [[nodiscard]] static std::int32_t PushIdentifier() { return pushIdentifier; }
    /// Back to a new process's statics (tests).
    static void ResetStatics();

    // Tabs and the command line
    void SelectTab(std::int32_t index);
    /// Runs the command line (only while cheats are allowed).
    void Command();
    /// Runs one lower-cased command word; whether the console closes. Throws for an argument
    /// that does not parse (nothing of that command is sent).
    bool ExecuteCommand(const std::string& command, const std::vector<std::string>& arguments);
    /// HideAndDestroy once.
    void Close();
    /// Puts a text into the command line (the headless terminal types with it).
    void SetCommandLine(std::string text);

    // Senders
    void Spawn(BrisenKovald::Enums::ItemType type, std::int32_t num);
    void Cheat(BrisenKovald::Enums::ItemType type, std::int32_t num);
    void Cheat(BrisenKovald::Enums::ItemType type);
    void ApplyAction(BrisenKovald::Enums::ItemType type, BrisenKovald::Enums::ActionChoice choice, std::int32_t arg1);
    /// Closes the console, then forces the symbols on the challenge last navigated to.
    void CheatSpin(std::int32_t bet, std::span<const BrisenKovald::Enums::BanditSlot> symbols);

    // Buttons: grants and developer operations, locations, forced spins, switches
    /// A grant or developer operation with the button's count (sent unchanged, coins too).
    void Operation(BrisenKovald::Protocol::CheatOperation operation, std::int32_t count = 0);
    /// The "cheat" command with the bound text as its one argument; the console stays.
    void CheatString(const std::string& text);
    void IncrementLocationIndex();
    void DecrementLocationIndex();
    /// Takes the selected location's entry gift, then sends the full and the next-location
    /// cheats a frame apart (the routine dies with the console).
    void TakePrizeAndFinishLocation();
    /// Three equal symbols at `bet`; with `whenOnReels` only when the main machine's reels hold
    /// the symbol (else the console stays open and nothing is sent).
    void BanditSpin(BrisenKovald::Enums::BanditSlot symbol, std::int32_t bet, bool whenOnReels);
    /// One spin for each attack symbol the main machine's reels hold.
    void BanditAttack(std::int32_t bet);
    /// Steps the developer speed-up 1 → 1.5 → 2 → 4 → 0.3 → 1.
    void GameSpeedup();
    /// Steps the forced graphics scale 0 → 3 → 2 → 0 and stores it.
    void CheatScaleClick();
    /// Forces the next location's slot-machine skin.
    void CheatBanditClick();

    // Buttons: navigation, windows and the connection
    void NavigateHome();
    void NavigateBack();
    void NavigateToAttack();
    void ShowRepairShop();
    void ShowCollectShop();
    void ShowHideOffersDebugInfo();
    /// Loads the survey's bundle and opens its offer, whatever its hint says.
    void ShowQuestionnaire();
    void BlockBars();
    void SkipTutorial();
    void WakeClient();
    void RestartGame();
    /// Closes the console and the link, and shows the reconnect pop-up.
    void Disconnect();

    // Buttons: accounts and identifiers (a new device id or log-on mode takes effect at the next
    // start, so those quit). The device id leaves the application only in a developer build.
    void RenewDeviceId();
    void SetCustomDeviceId();
    void CopyDeviceId();
    void CopyAdvertisingId();
    void CopyAnalyticsUserId();
    void LogoutFb();

    // Buttons: SDK checks
    void CheckAds();
    void LoadInterstitials();
    void ShowInterstitials();
    void CheckKVOL();

    // Buttons: diagnostic tools (open to every player)
    /// Shares a diagnostic report.
    void CopyReport();
    /// Closes the console; once it has hidden, sends a player report and shows its outcome.
    void SendServiceUserReport();
    /// Throws a panic from the button handler.
    [[noreturn]] void PanicTest();
    /// The active scene's object tree as JSON on the clipboard (names made unique by "_{i}").
    void GetObjectsTree();
    /// Local test notifications through the publisher SDK, numbered from 1234.
    void SendLocalPush();
    void SendLocalPushWithCustomView();
    void SendLocalPushIOS();
    void SendLocalPushWithCustomViewIOS();

    [[nodiscard]] std::int32_t CurrentLocationId() const { return currentLocationId; }
    [[nodiscard]] std::int32_t CommandsIndex() const { return commandsIndex; }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> tabs;
    std::vector<Engine::Ref<Engine::GameObject>> tabArr;
    Engine::Ref<Engine::GameObject> adminContent;
    Engine::Ref<Engine::GameObject> userContent;
    Engine::Ref<Engine::GameObject> simpleUserInfoContent;
    Engine::Ref<Engine::GameObject> ErrorFlag;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::TextLabel> LocationIndexInfo;
    Engine::Ref<Engine::TextLabel> VersionField;
    Engine::Ref<Engine::TextLabel> LocaleField;
    Engine::Ref<Engine::TextLabel> SystemMemoryField;
    Engine::Ref<Engine::TextLabel> VibrationField;
    Engine::Ref<Engine::TextLabel> timescaleTf;
    std::vector<Engine::Ref<Engine::TextLabel>> cheatScaleTfs;
    Engine::Ref<Engine::TextLabel> cheatBanditTf;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Whether the server allows this peer to cheat; logs the refused operation when not.
    [[nodiscard]] bool Permitted(std::string_view operation) const;
    [[nodiscard]] static ICheatConsoleContext* ContextOrNull();
    /// Sends a cheat message, when permitted.
    void Send(const BrisenKovald::Protocol::CheatCommand& command);
    [[nodiscard]] std::string LocationName(std::int32_t id) const;

    std::int32_t currentLocationId = -1;
    std::int32_t commandsIndex = 0;

private:
    void FillDiagnostics();
    void AddDiagnosticLine(const std::string& text);
    void ApplyPermissionGate();
    void ShowSwitchStates();
    void ShowHistoryEntry();
    bool Spin(const std::vector<std::string>& arguments);
    bool Apply(const std::vector<std::string>& arguments);
    bool Login(const std::vector<std::string>& arguments);
    /// Clears the direct connection, then disconnects.
    bool DisconnectCommand();
    bool Referrer(const std::vector<std::string>& arguments);
    void ShowCascade();
    void ShowPurchaseResult();
    void ShowNews();
    void Mute();
    void ShowSpecialShop(bool repair);
    /// The next start logs on with the device.
    void StoreDeviceLogon();
    /// Cheats allowed and a developer build.
    [[nodiscard]] bool DeviceIdToolsPermitted(std::string_view operation) const;
    static void SendUserReport();
    /// A test notification with the next identifier, its title, body, payload and delay.
    [[nodiscard]] Platform::Publisher::LocalNotification TestPush(std::string_view payloadId, std::string body);
    void SendAndroidPush(bool customView);
    Engine::Routine TakePrizeAndFinishLocationRoutine();
    [[nodiscard]] bool MainReelsHold(BrisenKovald::Enums::BanditSlot symbol) const;

    bool closing = false;

    static std::int32_t prevPage;
    static std::int32_t cheatScale;
    static std::int32_t fakeLocationForBanditView;
    static std::vector<std::string> commands;
    static Engine::Ref<CheatPopup> popupOrNull;
    static std::int32_t pushIdentifier;
};

}  // namespace Varko::Cheats
