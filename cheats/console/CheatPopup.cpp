/*
 * Runs the developer console window: it shows diagnostics, takes a typed command line and turns it
 * into server messages, slot spins or calls on the game context. Command splits the line,
 * ExecuteCommand picks the handler, and the handlers end in senders that check Permitted before
 * acting. History, the selected page and the forced slot location are static, so they outlast a
 * single window until ResetStatics. Each method fetches the context and its managers afresh and
 * copes with null, because either may be absent at that moment.
 */
#include "cheats/console/CheatPopup.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/bundles/BundleManager.h"
#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationManager.h"
#include "cheats/console/CheatConsoleContext.h"
#include "core/client/ServerClient.h"
#include "core/config/PeerInfo.h"
#include "core/diagnostics/LogStats.h"
#include "core/features/IChallenges.h"
#include "core/speedup/GameSpeedupController.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "locations/model/LocationManager.h"
#include "platform/haptics/Haptics.h"
#include "platform/social/FacebookSdk.h"
#include "popups/factory/PopUpFactory.h"
#include "server/facade/ServerCommands.h"
#include "server/items/ActionArgs.h"
#include "server/protocol/CheatCommands.h"
#include "server/protocol/Enums.h"
#include "slot/machine/BanditManager.h"

namespace Varko::Cheats {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Protocol::CheatCommand;
using BrisenKovald::Protocol::CheatCommands;

// Taken from the bundle manager instead of being spelled out again, so both sides keep using one
// and the same key.
const std::string_view CheatPopup::CUSTOM_SCALE_PREF = Framework::Bundles::BundleManager::CUSTOM_SCALE_PREF;

std::int32_t CheatPopup::prevPage = 0;
std::int32_t CheatPopup::cheatScale = 0;
// Starts at -1, outside the location ids, which this code treats as valid from 0 upwards.
std::int32_t CheatPopup::fakeLocationForBanditView = -1;
std::vector<std::string> CheatPopup::commands;
Engine::Ref<CheatPopup> CheatPopup::popupOrNull;
std::int32_t CheatPopup::pushIdentifier = CheatPopup::TEST_PUSH_FIRST_ID;

namespace {

constexpr std::int32_t kDefaultLoginPort = 14000;
/// Where the diagnostic lines copied from the version line go among its siblings.
constexpr int kDiagnosticLineIndex = 4;

/// A whole number of 32 bits; anything else throws (the command line drops it).
std::int32_t WholeNumber(const std::string& text) {
    // Parsed into 64 bits first so that the range can be tested before narrowing: 3000000000
    // parses, exceeds 2147483647 and throws instead of wrapping to a negative number.
    std::int64_t value = 0;
    if (!CheatCommands::TryParseInt64(text, value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw std::invalid_argument("[Cheats] not a whole number");
    }
    return static_cast<std::int32_t>(value);
}

// True for a part made only of spaces or the control characters from tab to carriage return.
// Command splits at spaces alone, so a lone tab would otherwise count as a word.
bool Blank(const std::string& part) {
    return std::all_of(part.begin(), part.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

CheatPopup::CheatPopup() = default;

// Copies the references as they are, still pointing into the source window; OnCloned then
// redirects them. A new reference field has to be added in both places, or the copy leaves it
// unset or aimed at the template.
CheatPopup::CheatPopup(const CheatPopup& other)
    : WindowBaseView(other), tabs(other.tabs), tabArr(other.tabArr), adminContent(other.adminContent),
      userContent(other.userContent), simpleUserInfoContent(other.simpleUserInfoContent), ErrorFlag(other.ErrorFlag),
      inputField(other.inputField), LocationIndexInfo(other.LocationIndexInfo), VersionField(other.VersionField),
      LocaleField(other.LocaleField), SystemMemoryField(other.SystemMemoryField), VibrationField(other.VibrationField),
      timescaleTf(other.timescaleTf), cheatScaleTfs(other.cheatScaleTfs), cheatBanditTf(other.cheatBanditTf) {}

CheatPopup::~CheatPopup() = default;

// Replaces each reference to a part of the source with its counterpart in the copy. Without this
// step the new window would write its texts into the template's labels and switch the template's
// pages.
void CheatPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    tabs = map.Map(tabs);
    for (auto& page : tabArr) page = map.Map(page);
    adminContent = map.Map(adminContent);
    userContent = map.Map(userContent);
    simpleUserInfoContent = map.Map(simpleUserInfoContent);
    ErrorFlag = map.Map(ErrorFlag);
    inputField = map.Map(inputField);
    LocationIndexInfo = map.Map(LocationIndexInfo);
    VersionField = map.Map(VersionField);
    LocaleField = map.Map(LocaleField);
    SystemMemoryField = map.Map(SystemMemoryField);
    VibrationField = map.Map(VibrationField);
    timescaleTf = map.Map(timescaleTf);
    for (auto& label : cheatScaleTfs) label = map.Map(label);
    cheatBanditTf = map.Map(cheatBanditTf);
}

// Opening -------------------------------------------------------------------------------------------

void CheatPopup::Popup() {
    ICheatConsoleContext* context = ContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->CheatPopUpFactoryOrNull() : nullptr;
    Engine::GameObject* original = nullptr;
    if (factory != nullptr) {
        // The second template is a fallback, asked for only when the first one is not available.
        original = factory->GetBundleTemplateOrNull(TEMPLATE);
        if (original == nullptr) original = factory->GetBundleTemplateOrNull(TEMPLATE_BASE);
    }
    if (PopupOrNull() == nullptr && original != nullptr) {
        // The result is not stored here: the new window registers itself in Awake.
        Core::PopUpFactory::Instantiate(*original);
        return;
    }
    // Reached when no window was made. An open console is reported first, even if the template is
    // missing as well.
    if (PopupOrNull() != nullptr) {
        Engine::Log::Warning("[CheatPopupHelper] Cheat popup already exists");
    } else {
        Engine::Log::Warning("[CheatPopupHelper] The console's template is not loaded");
    }
}

CheatPopup* CheatPopup::PopupOrNull() {
    return popupOrNull.Get();
}

// Puts the statics back to the values they are defined with above; a static added there needs its
// line here too. It forgets an open window but does not close it.
void CheatPopup::ResetStatics() {
    prevPage = 0;
    cheatScale = 0;
    fakeLocationForBanditView = -1;
    commands.clear();
    popupOrNull = {};
    pushIdentifier = TEST_PUSH_FIRST_ID;
}

ICheatConsoleContext* CheatPopup::ContextOrNull() { return CheatContextOrNull(); }

void CheatPopup::Awake() {
    WindowBaseView::Awake();
    // A copy made by the pop-up factory's own entry is the console as well.
    if (PopupOrNull() == nullptr) popupOrNull = Engine::Ref<CheatPopup>(this);
}

void CheatPopup::OnDestroy() {
    // Only the registered window clears the reference. If a second copy exists and is destroyed,
    // the first one stays registered.
    if (popupOrNull.Get() == this) popupOrNull = {};
    WindowBaseView::OnDestroy();
}

void CheatPopup::Start() {
    WindowBaseView::Start();
    ICheatConsoleContext* context = ContextOrNull();
    if (Locations::LocationManager* locations = context != nullptr ? context->CheatLocationsOrNull() : nullptr) {
        // A negative active location means that none is active, so the last one is used instead;
        // if that is negative too, the label keeps the template's text.
        currentLocationId = locations->ActiveLocation() >= 0 ? locations->ActiveLocation() : locations->LastLocation();
        if (currentLocationId >= 0 && LocationIndexInfo) LocationIndexInfo->SetText(LocationName(currentLocationId));
    }
    // One past the newest entry, so the first press of the up arrow shows the newest: with 3
    // entries the index starts at 3 and moves to 2.
    commandsIndex = static_cast<std::int32_t>(commands.size());
    FillDiagnostics();
    ApplyPermissionGate();
    if (Engine::SystemInfo::deviceType() == Engine::DeviceType::Desktop && inputField) inputField->ActivateInputField();
    ShowSwitchStates();
    // The page is static, so the console reopens on the page where the previous window was left.
    SelectTab(prevPage);
}

// Fills the labels that the template provides and leaves out what cannot be known: a missing label
// or manager skips its line, except that the version line then shows an empty version.
void CheatPopup::FillDiagnostics() {
    ICheatConsoleContext* context = ContextOrNull();
    if (VersionField) VersionField->SetText("Version: " + (context != nullptr ? context->CheatVersion() : std::string()));
    Framework::Localization::LocalizationManager* localization =
        context != nullptr ? context->CheatLocalizationOrNull() : nullptr;
    if (LocaleField && localization != nullptr) {
        const auto& locale = localization->Locale();
        LocaleField->SetText(Engine::Format("Language: {0}\n", Framework::Localization::ToString(localization->Language())) +
                             "Locale: " + (locale ? locale->id : std::string()));
    }
    if (SystemMemoryField) {
        // Groups the digits in the player's locale when localization exists and falls back to the
        // plain number otherwise.
        const auto number = [localization](int megabytes) {
            return localization != nullptr ? localization->FormatNumber(megabytes, 0) : std::to_string(megabytes);
        };
        SystemMemoryField->SetText("System Memory: " + number(Engine::SystemInfo::systemMemorySize()) +
                                   " MB\nGraphics Memory: " + number(Engine::SystemInfo::graphicsMemorySize()) + " MB");
    }
    if (VibrationField) {
        VibrationField->SetText(Engine::Format("Vibration Amplitude Control: {0}",
                                               Platform::Haptics::Instance().DeviceSupportsAmplitudeControl() ? "True" : "False"));
    }
    // The extra lines are clones of the version label, so without that label there is nothing to
    // copy and they are all skipped.
    if (VersionField) {
        Framework::Bundles::BundleManager* bundles = context != nullptr ? context->CheatBundlesOrNull() : nullptr;
        if (bundles != nullptr) AddDiagnosticLine(Engine::Format("ChosedScale:{0}", bundles->GraphicsScale()));
        AddDiagnosticLine(Engine::Format("Dimensions:{0}:{1}", Engine::Screen::Width(), Engine::Screen::Height()));
        if (bundles != nullptr) {
            AddDiagnosticLine(bundles->ExternalBundlesUrl());
            AddDiagnosticLine("Bundles:" + bundles->LoadedBundlesInfo());
        }
        // The pointer is null without a current Facebook token, and the permissions line is then
        // left out.
        if (const auto* token = Platform::FacebookSdk::Instance().CurrentAccessToken()) {
            AddDiagnosticLine("FB_Permissions:" + nlohmann::json(token->Permissions).dump());
        }
    }
    if (ErrorFlag) {
        const Core::LogStats* stats = context != nullptr ? context->CheatLogStatsOrNull() : nullptr;
        // The three counters are summed, so a single assertion with no errors or exceptions
        // already shows the flag. Without statistics it is hidden.
        const bool errors = stats != nullptr && stats->NumErrors() + stats->NumAssertions() + stats->NumExceptions() > 0;
        ErrorFlag->SetActive(errors);
    }
}

// Needs VersionField to be set, which the caller checks. The clone brings along the label's look
// and gets its own text.
void CheatPopup::AddDiagnosticLine(const std::string& text) {
    Engine::GameObject& sample = VersionField->GetGameObject();
    Engine::GameObject* copy = Engine::Object::Instantiate(sample, sample.Parent());
    // Every line goes to the same index, so a later line is placed ahead of those added before it:
    // Dimensions ends up above ChosedScale.
    copy->SetSiblingIndex(kDiagnosticLineIndex);
    if (auto* label = copy->GetComponent<Engine::TextLabel>()) label->SetText(text);
}

// Reduces the window to the plain user view unless the peer is known and allowed to cheat; an
// unknown peer counts as not allowed. This only changes what is shown, and the operations check
// Permitted for themselves.
void CheatPopup::ApplyPermissionGate() {
    ICheatConsoleContext* context = ContextOrNull();
    const Core::PeerInfo* peer = context != nullptr ? context->CheatPeerInfoOrNull() : nullptr;
    if (peer != nullptr && peer->CheatsAllowed()) return;
    if (tabs) tabs->SetActive(false);
    if (adminContent) adminContent->SetActive(false);
    if (userContent) userContent->SetActive(true);
    if (VersionField && simpleUserInfoContent) {
        // Moves the version label's whole parent, so the diagnostic lines cloned beside the label
        // move along with it.
        if (Engine::GameObject* block = VersionField->GetGameObject().Parent()) block->SetParent(simpleUserInfoContent.Get());
    }
}

// Writes the current switch values into the labels. It reads them once, so it has to be called
// again after a value changes.
void CheatPopup::ShowSwitchStates() {
    ICheatConsoleContext* context = ContextOrNull();
    if (timescaleTf) timescaleTf->SetText(Engine::Format("TimeScale {0}", Engine::Time::TimeScale()));
    for (auto& label : cheatScaleTfs) {
        if (label) label->SetText(Engine::Format("CheatScale {0}", cheatScale));
    }
    if (cheatBanditTf) {
        Locations::LocationManager* locations = context != nullptr ? context->CheatLocationsOrNull() : nullptr;
        // A forced location equal to the last one changes nothing visible and is shown as the
        // default: forced 3 with last location 3 gives "DefaultBanditSkin", with last location 2
        // it gives the name of 3.
        const bool fake = HasFakeLocationForBanditView() && locations != nullptr &&
                          fakeLocationForBanditView != locations->LastLocation();
        cheatBanditTf->SetText(fake ? "Bandit " + LocationName(fakeLocationForBanditView) : std::string("DefaultBanditSkin"));
    }
}

std::string CheatPopup::LocationName(std::int32_t id) const {
    ICheatConsoleContext* context = ContextOrNull();
    Locations::LocationManager* locations = context != nullptr ? context->CheatLocationsOrNull() : nullptr;
    return locations != nullptr ? locations->GetLocationName(id) : std::string();
}

// Shows the page at the index and hides the others; an index outside the array hides them all. The
// index is remembered for the next window.
void CheatPopup::SelectTab(std::int32_t index) {
    for (std::size_t i = 0; i < tabArr.size(); ++i) {
        if (tabArr[i]) tabArr[i]->SetActive(static_cast<std::int32_t>(i) == index);
    }
    prevPage = index;
}

void CheatPopup::SetCommandLine(std::string text) {
    if (inputField) inputField->SetText(std::move(text));
}

void CheatPopup::Close() {
    // The flag makes a second call harmless: CheatSpin closes the window itself, and Command
    // closes it again when the handler returns true.
    if (closing) return;
    closing = true;
    HideAndDestroy();
}

// Keys and the command line ------------------------------------------------------------------------

void CheatPopup::Update() {
    // Keys are ignored once the window is on its way out, so Return cannot run the same line twice
    // during the hide.
    if (Hiding() || closing) return;
    const auto size = static_cast<std::int32_t>(commands.size());
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        Close();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::Return)) {
        Command();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::UpArrow)) {
        // Stops at the oldest entry. With an empty history the index becomes 0, which the size
        // test then rejects.
        commandsIndex = std::max(0, commandsIndex - 1);
        if (commandsIndex < size) ShowHistoryEntry();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::DownArrow)) {
        // Stops at the newest entry. With an empty history size - 1 gives -1, which the test below
        // keeps away from the list.
        commandsIndex = std::min(commandsIndex + 1, size - 1);
        if (commandsIndex > 0 && commandsIndex < size) ShowHistoryEntry();
    }
}

void CheatPopup::ShowHistoryEntry() {
    if (inputField && commandsIndex >= 0 && commandsIndex < static_cast<std::int32_t>(commands.size())) {
        inputField->SetText(commands[static_cast<std::size_t>(commandsIndex)]);
    }
}

// Permission is checked before the line is even read, so a refused peer leaves no history entry.
// The handlers check again because they can also be reached without this method.
void CheatPopup::Command() {
    if (!Permitted("command line")) return;
    const std::string text = inputField ? inputField->Text() : std::string();
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find returns npos after the last space, and min turns that into the text's length. For
        // "spin 5" the parts end at 4 and 6, then start becomes 7 and the loop ends.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string part = text.substr(start, end - start);
        if (!part.empty() && !Blank(part)) parts.push_back(std::move(part));
        start = end + 1;
    }
    if (parts.empty()) return;
    try {
        // Stored before it runs, so a line that fails can be recalled and corrected. Only a direct
        // repeat is skipped; the same line after a different one is stored again.
        if (commands.empty() || commands.back() != text) commands.push_back(text);
        // Only the command word is lowered; the arguments keep their case, which matters for
        // tokens, user names and suffixes.
        const std::string word = Lower(parts.front());
        parts.erase(parts.begin());
        if (ExecuteCommand(word, parts)) Close();
    } catch (...) {
        // A number that does not parse, an environment not known yet, a missing asset: the
        // console stays open and what the command did before stands.
    }
}

// Returns true when the console should close and false when it should stay. Invalid numbers throw
// instead, and Command then keeps the window open. The command word is expected in lower case and
// is not part of the arguments.
bool CheatPopup::ExecuteCommand(const std::string& command, const std::vector<std::string>& arguments) {
    if (command == "spin") return Spin(arguments);
    if (command == "userid") {
        ICheatConsoleContext* context = ContextOrNull();
        if (context == nullptr) throw std::logic_error("[Cheats] no game context");
        // Throws while no environment is known, which leaves the typed line in place.
        const std::int64_t id = context->CheatEnvironmentUserId();
        if (inputField) inputField->SetText(std::to_string(id));
        // The one command that keeps the window open, because its answer is written into the input
        // field.
        return false;
    }
    if (command == "apply") return Apply(arguments);
    if (command == "spawn") {
        if (arguments.size() < 2) return true;
        std::int64_t amount = 0;
        // Checked ahead of ParseSpawn so that a mistyped amount throws and keeps the console open.
        // A line that ParseSpawn itself turns down sends nothing and closes it.
        if (!CheatCommands::TryParseInt64(arguments[1], amount)) throw std::invalid_argument("[Cheats] not an amount");
        if (const auto parsed = CheatCommands::ParseSpawn(arguments)) Send(*parsed);
        return true;
    }
    if (command == "cheat") {
        if (arguments.empty()) return true;
        // Called only for its exception: a second argument that is no 32-bit number stops the
        // command here. The value itself comes from ParseCheat.
        if (arguments.size() >= 2) (void)WholeNumber(arguments[1]);
        if (const auto parsed = CheatCommands::ParseCheat(arguments)) Send(*parsed);
        return true;
    }
    if (command == "cascade") {
        ShowCascade();
        return true;
    }
    if (command == "purchase_result") {
        ShowPurchaseResult();
        return true;
    }
    if (command == "disconnect") return DisconnectCommand();
    if (command == "news") {
        ShowNews();
        return true;
    }
    if (command == "reset") {
        RenewDeviceId();
        return true;
    }
    if (command == "referrer") return Referrer(arguments);
    if (command == "mute") {
        Mute();
        return true;
    }
    if (command == "token") {
        if (!Permitted("token")) return true;
        ICheatConsoleContext* context = ContextOrNull();
        if (context == nullptr) return true;
        // The token is a credential: it reaches no log line.
        context->CheatSetTokenOverride(arguments.empty() ? std::string() : arguments.front());
        Engine::Log::Info("[Cheats] token override set, restarting");
        context->CheatRestart();
        return true;
    }
    if (command == "login") return Login(arguments);
    if (command == "suffix") {
        if (!Permitted("suffix")) return true;
        if (ICheatConsoleContext* context = ContextOrNull()) {
            context->CheatSetVersionSuffix(arguments.empty() ? std::string() : arguments.front());
            context->CheatRestart();
        }
        return true;
    }
    // An unknown word does nothing, yet closes the console like a finished command.
    return true;
}

// Expects a bet and at least one symbol; with fewer arguments nothing is spun. The permission
// check is left to CheatSpin.
bool CheatPopup::Spin(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return true;
    const std::int32_t bet = WholeNumber(arguments[0]);
    std::vector<BanditSlot> symbols;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        BanditSlot symbol{};
        // Reading stops at the first word that is no symbol, and the symbols before it are used.
        // If the very first one fails, the spin goes ahead with an empty list.
        if (!BrisenKovald::Enums::TryParse(arguments[i], symbol, true)) break;
        symbols.push_back(symbol);
    }
    CheatSpin(bet, symbols);
    return true;
}

bool CheatPopup::Apply(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return true;
    ItemType type{};
    if (!BrisenKovald::Enums::TryParse(arguments[0], type, true)) return true;
    ActionChoice choice = ActionChoice::Default;
    std::int32_t arg1 = 0;
    // The number is read only after a valid choice. If the second word is no choice, the third is
    // ignored and the action runs as Default with 0.
    if (arguments.size() >= 2 && BrisenKovald::Enums::TryParse(arguments[1], choice, true)) {
        if (arguments.size() >= 3) arg1 = WholeNumber(arguments[2]);
    } else {
        // Set again so that the result does not depend on what the failed parse left in the
        // variable.
        choice = ActionChoice::Default;
    }
    ApplyAction(type, choice, arg1);
    return true;
}

bool CheatPopup::DisconnectCommand() {
    if (!Permitted("disconnect")) return true;
    // Clears the stored direct connection before disconnecting, so that it is no longer set when
    // the connection goes down. This drops a token override as well.
    if (ICheatConsoleContext* context = ContextOrNull()) context->CheatSetConnection(std::nullopt);
    Disconnect();
    return true;
}

bool CheatPopup::Referrer(const std::vector<std::string>& arguments) {
    if (!Permitted("referrer")) return true;
    if (ICheatConsoleContext* context = ContextOrNull()) {
        // The referrer is stored before the device id is renewed, so the new id starts with it in
        // place.
        context->CheatSetReferrerId(arguments.empty() ? std::string() : arguments.front());
    }
    RenewDeviceId();
    return true;
}

bool CheatPopup::Login(const std::vector<std::string>& arguments) {
    // "login" without a user name is the way back: it acts exactly like "disconnect".
    if (arguments.empty()) return DisconnectCommand();
    if (!Permitted("login")) return true;
    ICheatConsoleContext* context = ContextOrNull();
    if (context == nullptr) return true;
    CheatConnection connection;
    connection.user = arguments[0];
    connection.host = arguments.size() >= 2 ? arguments[1] : context->CheatDeveloperHost();
    connection.port = kDefaultLoginPort;
    std::int64_t port = 0;
    // A port that does not parse, is negative or exceeds 32 bits does not throw; the default
    // stays, so "abc" as third argument gives 14000.
    if (arguments.size() >= 3 && CheatCommands::TryParseInt64(arguments[2], port) && port >= 0 &&
        port <= std::numeric_limits<std::int32_t>::max()) {
        connection.port = static_cast<std::int32_t>(port);
    }
    Engine::Log::InfoF("[Cheats] login {0} at {1}:{2}", connection.user, connection.host, connection.port);
    // Also clears a token override set earlier, so the restart logs in by user name.
    context->CheatSetConnection(connection);
    context->CheatRestart();
    return true;
}

// Senders ---------------------------------------------------------------------------------------------

bool CheatPopup::Permitted(std::string_view operation) const {
    ICheatConsoleContext* context = ContextOrNull();
    const Core::PeerInfo* peer = context != nullptr ? context->CheatPeerInfoOrNull() : nullptr;
    if (peer != nullptr && peer->CheatsAllowed()) return true;
    Engine::Log::WarningF("[Cheats] {0} refused: the server does not allow cheats for this peer", operation);
    return false;
}

// The common way out for spawn and cheat messages. Without a client it returns silently, and the
// log line is written after that check, so a logged command was also handed to the client.
void CheatPopup::Send(const CheatCommand& command) {
    if (!Permitted(command.kind == CheatCommand::Kind::Spawn ? "spawn" : "cheat")) return;
    ICheatConsoleContext* context = ContextOrNull();
    Client::ServerClient* client = context != nullptr ? context->CheatClientOrNull() : nullptr;
    if (client == nullptr) return;
    Engine::Log::Info(command.LogLine());
    client->PushCommand(BrisenKovald::Server::ServerCommand_SendMessage{std::shared_ptr<const google::protobuf::Message>(command.ToMessage())});
}

void CheatPopup::Spawn(ItemType type, std::int32_t num) {
    Send(CheatCommand{CheatCommand::Kind::Spawn, static_cast<std::int32_t>(type), num});
}

void CheatPopup::Cheat(ItemType type, std::int32_t num) {
    Send(CheatCommand{CheatCommand::Kind::Cheat, static_cast<std::int32_t>(type), num});
}

// Leaves the number out altogether, which is a different message from the overload that is given
// 0.
void CheatPopup::Cheat(ItemType type) { Send(CheatCommand{CheatCommand::Kind::Cheat, static_cast<std::int32_t>(type), std::nullopt}); }

// Applies an action to the player's own item of the given type. It needs a positive item id from
// the client; otherwise nothing is sent, though the log line above has already been written.
void CheatPopup::ApplyAction(ItemType type, ActionChoice choice, std::int32_t arg1) {
    if (!Permitted("apply")) return;
    Engine::Log::InfoF("[Cheats] apply {0} {1} {2}", BrisenKovald::Enums::ToString(type), BrisenKovald::Enums::ToString(choice), arg1);
    ICheatConsoleContext* context = ContextOrNull();
    Client::ServerClient* client = context != nullptr ? context->CheatClientOrNull() : nullptr;
    if (client == nullptr) return;
    const std::int32_t itemId = client->DebugGetItemIdByTypeIfSingle(static_cast<std::int32_t>(type));
    if (itemId <= 0) return;
    BrisenKovald::Server::ActionArgs args;
    args.WithChoice(choice).WithWho(context->CheatMyId()).WithItemId(itemId);
    // Zero stands for "not given", so typing 0 sends the same message as leaving the number out.
    if (arg1 != 0) args.WithArg1(arg1);
    client->PushCommand(BrisenKovald::Server::ServerCommand_SendMessage{
        std::make_shared<BrisenKovald::Server::ActionArgs::Message>(args.ToMessage())});
}

void CheatPopup::CheatSpin(std::int32_t bet, std::span<const BanditSlot> symbols) {
    if (!Permitted("spin")) return;
    // The window goes first, so it no longer covers the slot machine when the spin starts. It also
    // closes when no slot machine exists and nothing is spun.
    Close();
    std::string names;
    for (const BanditSlot symbol : symbols) {
        // Joins the names for the log: three symbols A, B and C read "A+B+C".
        if (!names.empty()) names += "+";
        names += BrisenKovald::Enums::ToString(symbol);
    }
    Engine::Log::InfoF("[Cheats] spin {0} {1}", bet, names);
    ICheatConsoleContext* context = ContextOrNull();
    if (context == nullptr) return;
    Bandit::BanditManager* bandit = context->CheatBanditOrNull();
    Features::IChallenges* challenges = context->CheatChallengesOrNull();
    if (bandit == nullptr) return;
    // The spin is attributed to the challenge last navigated to, or to Zero when there is no
    // challenge service.
    const Features::ChallengeId id = challenges != nullptr ? challenges->LastNavigatedTo() : Features::ChallengeId::Zero;
    bandit->CheatSpin(bet, std::vector<BanditSlot>(symbols.begin(), symbols.end()), id);
}

}  // namespace Varko::Cheats
