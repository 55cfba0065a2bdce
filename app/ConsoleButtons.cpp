#include "app/ConsoleButtons.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cheats/console/CheatPopup.h"
#include "engine/Application.h"
#include "game/Game.h"
#include "game/GameContext.h"
#include "hud/navigation/NavigationManager.h"
#include "popups/windows/PopUp.h"
#include "widgets/effects/EffectSystem.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/PointerPress.h"
#include "engine/ui/Raycast.h"

namespace Varko::App {

namespace {
constexpr std::size_t kMaxLineBytes = 256;
// "ButtonGreen" is the panic pop-up's quit; "ButtonCollect" takes a prize window's prize, which is
// what a person at the window means rather than its close.
constexpr const char* kButtons[] = {"ButtonOk", "ButtonYes", "ButtonGreen", "ButtonCollect", "ButtonClose"};
constexpr std::string_view kTap = "tap ";
constexpr std::string_view kHold = "hold ";
constexpr std::string_view kState = "state";
/// The Escape key (a lone escape character, as a terminal sends the key, or the word).
constexpr std::string_view kEscape = "esc";

/// A window's button that is shown before it takes presses (a collect enabled once the prize has
/// landed): a press typed meanwhile waits for it, as a person would press again.
constexpr double kPressWaitSeconds = 30;

/// A press that found its button not yet taking input.
struct WaitingPress {
    Engine::Ref<Engine::Button> button;
    std::string what;  // "ButtonOk of Window(Clone)"
    double until = 0;
};
std::optional<WaitingPress>& Waiting() {
    static std::optional<WaitingPress> waiting;
    return waiting;
}

/// A name for an object that a person can find in the tree: its root's name, then its own.
std::string Describe(const Engine::GameObject& object) {
    const Engine::GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return root == &object ? root->Name() : object.Name() + " of " + root->Name();
}

/// False, with the line that says what lies over it, when a touch at `object` would reach
/// something drawn over it (an open window's backdrop, a transition's touch blocker) first.
bool Reachable(const Engine::GameObject& object, const std::string& what) {
    if (const Engine::GameObject* cover = Engine::Raycast::CoveredBy(object)) {
        Engine::Log::InfoF("[varko-client] [console] refused: {0} is covered by {1}", what, Describe(*cover));
        return false;
    }
    return true;
}

/// Clicks now when the button takes the press, else leaves the press waiting.
void Press(Engine::Button& button, const std::string& verb, const std::string& what) {
    if (!Reachable(button.GetGameObject(), what)) return;
    if (button.Click()) {
        Engine::Log::InfoF("[varko-client] [console] {0} {1}", verb, what);
        return;
    }
    Engine::Log::InfoF("[varko-client] [console] {0} does not take presses yet: the press waits up to {1} s", what,
                       kPressWaitSeconds);
    Waiting() = WaitingPress{&button, verb + " " + what, Engine::Time::RealtimeSinceStartupAsDouble() + kPressWaitSeconds};
}

void RetryWaitingPress() {
    auto& waiting = Waiting();
    if (!waiting) return;
    Engine::Button* button = waiting->button.Get();
    if (button == nullptr || !button->GetGameObject().ActiveInHierarchy()) {
        Engine::Log::InfoF("[varko-client] [console] gone before it took the press: {0}", waiting->what);
        waiting.reset();
    } else if (!Reachable(button->GetGameObject(), waiting->what)) {
        waiting.reset();
    } else if (button->Click()) {
        Engine::Log::InfoF("[varko-client] [console] {0}", waiting->what);
        waiting.reset();
    } else if (Engine::Time::RealtimeSinceStartupAsDouble() >= waiting->until) {
        Engine::Log::InfoF("[varko-client] [console] never took the press: {0}", waiting->what);
        waiting.reset();
    }
}

/// Whether the player sees the object and it takes touches: active, not faded out or closed to
/// raycasts by a canvas group.
bool Shown(const Engine::GameObject& object) {
    return object.ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(object) > 0.001F &&
           Engine::CanvasGroup::AllowsRaycasts(object);
}

/// Whether the root holds an open window (a notice, such as a toast, is none).
bool IsWindow(const Engine::GameObject& root) {
    for (auto* popUp : root.GetComponentsInChildren<Core::PopUp>()) {
        if (popUp->IsActiveAndEnabled() && popUp->GetComponent<Core::Notification>() == nullptr) return true;
    }
    return false;
}

/// A press held by "hold": released at its real time.
struct Hold {
    Engine::Ref<Engine::Component> control;
    double releaseAt = 0;
};
std::vector<Hold>& Holds() {
    static std::vector<Hold> holds;
    return holds;
}

/// One step of a terminal path: an object's name (a copy's "(Clone)" suffix ignored) and, with
/// "#N", the N-th such object in the search order (1 the first); 0 takes any.
struct Segment {
    std::string name;
    int index = 0;
};

/// "A/B#2/C" into its segments; none for an empty segment or an index that is not 1 to 999.
std::optional<std::vector<Segment>> ParsePath(std::string_view text) {
    std::vector<Segment> path;
    for (;;) {
        const std::size_t slash = text.find('/');
        std::string_view part = text.substr(0, slash);
        Segment segment;
        if (const std::size_t hash = part.rfind('#'); hash != std::string_view::npos) {
            const std::string_view digits = part.substr(hash + 1);
            int index = 0;
            for (const char digit : digits) {
                if (digit < '0' || digit > '9' || index > 99) return std::nullopt;
                index = index * 10 + (digit - '0');
            }
            if (index < 1) return std::nullopt;
            segment.index = index;
            part = part.substr(0, hash);
        }
        if (part.empty()) return std::nullopt;
        segment.name = std::string(part);
        path.push_back(std::move(segment));
        if (slash == std::string_view::npos) return path;
        text.remove_prefix(slash + 1);
    }
}

bool Named(const Engine::GameObject& object, const std::string& name) {
    return object.Name() == name || object.Name() == name + "(Clone)";
}

/// Depth first, in child order, `object` itself first: the active objects of that name (only
/// those `accept` takes). An inactive object hides its whole subtree.
void CollectNamed(Engine::GameObject& object, const std::string& name, const std::function<bool(Engine::GameObject&)>& accept,
                  std::vector<Engine::GameObject*>& found) {
    if (!object.ActiveInHierarchy()) return;
    if (Named(object, name) && accept(object)) found.push_back(&object);
    for (Engine::GameObject* child : object.Children()) CollectNamed(*child, name, accept, found);
}

/// The object that `path[at..]` names below the objects of `scope` (searched in that order); the
/// last segment's object must be one `accept` takes. Each segment names a descendant (at any depth)
/// of the previous one's object; a segment without an index tries its objects in turn until the
/// rest of the path matches below one of them.
Engine::GameObject* Resolve(const std::vector<Engine::GameObject*>& scope, const std::vector<Segment>& path, std::size_t at,
                            const std::function<bool(Engine::GameObject&)>& accept) {
    const bool last = at + 1 == path.size();
    const auto any = [](Engine::GameObject&) { return true; };
    std::vector<Engine::GameObject*> found;
    for (Engine::GameObject* object : scope) {
        CollectNamed(*object, path[at].name, last ? accept : std::function<bool(Engine::GameObject&)>(any), found);
    }
    if (path[at].index > 0) {
        if (found.size() < static_cast<std::size_t>(path[at].index)) return nullptr;
        found = {found[static_cast<std::size_t>(path[at].index) - 1]};
    }
    for (Engine::GameObject* object : found) {
        if (last) return object;
        if (Engine::GameObject* match = Resolve(object->Children(), path, at + 1, accept)) return match;
    }
    return nullptr;
}

/// The object a terminal path names among the scene's root objects, the newest root first (that
/// is the one on top); none when nothing matches or the path does not parse.
Engine::GameObject* FindByPath(const std::string& text, const std::function<bool(Engine::GameObject&)>& accept) {
    const std::optional<std::vector<Segment>> path = ParsePath(text);
    if (!path) return nullptr;
    std::vector<Engine::GameObject*> roots = Engine::SceneManager::RootObjects();
    std::reverse(roots.begin(), roots.end());
    return Resolve(roots, *path, 0, accept);
}

void StartHold(const std::string& arguments) {
    const std::size_t space = arguments.rfind(' ');
    const std::string name = arguments.substr(0, space);
    double seconds = 0;
    try {
        seconds = space == std::string::npos ? 0 : std::stod(arguments.substr(space + 1));
    } catch (const std::exception&) {
        seconds = -1;
    }
    if (space == std::string::npos || !(seconds >= 0 && seconds <= 600)) {
        Engine::Log::Info("[varko-client] [console] hold <name> <seconds>, 0 to 600 seconds");
        return;
    }
    const auto pressable = [](Engine::GameObject& object) { return object.GetComponent<Engine::IPointerPressHandler>() != nullptr; };
    if (Engine::GameObject* object = FindByPath(name, pressable)) {
        auto* control = object->GetComponent<Engine::IPointerPressHandler>();
        if (!Reachable(*object, name + " of " + object->Root().Name())) return;
        Engine::Log::InfoF("[varko-client] [console] holding {0} of {1} for {2} s", name, object->Root().Name(), seconds);
        control->OnPointerDown();
        Holds().push_back({Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(control)),
                           Engine::Time::RealtimeSinceStartupAsDouble() + seconds});
        return;
    }
    Engine::Log::InfoF("[varko-client] [console] no active {0} that can be held", name);
}

void ReleaseDueHolds() {
    auto& holds = Holds();
    if (holds.empty()) return;  // the usual case: no clock read
    const double now = Engine::Time::RealtimeSinceStartupAsDouble();
    for (auto it = holds.begin(); it != holds.end();) {
        if (it->releaseAt > now) {
            ++it;
            continue;
        }
        if (auto* control = dynamic_cast<Engine::IPointerPressHandler*>(it->control.Get())) {
            Engine::Log::Info("[varko-client] [console] released");
            control->OnPointerUp();
        }
        it = holds.erase(it);
    }
}

/// Down and up, both in the next frame.
void PressKey(Engine::KeyCode key) {
    Engine::Input::QueueKey(key, true);
    Engine::Input::QueueKey(key, false);
}

/// One line with what a player leaving a feature must find: the open windows (the active
/// pop-ups, newest last), whether the HUD bars are blocked, and the navigation's top content.
void LogState() {
    std::string windows;
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        if (!root->ActiveInHierarchy()) continue;
        for (auto* popUp : root->GetComponentsInChildren<Core::PopUp>()) {
            // A notice (the duel's invitation, a toast) is no window: it comes in any quiet moment.
            if (!popUp->IsActiveAndEnabled() || popUp->GetComponent<Core::Notification>() != nullptr) continue;
            windows += (windows.empty() ? "" : ", ") + popUp->GetGameObject().Name();
        }
    }
    std::string bars = "unknown";
    std::string screen = "none";
    if (Core::GameContext* context = Game::ContextOrNull()) {
        bars = context->EffectSystem().BarUpdateBlocked()
                   ? "blocked (" + std::to_string(context->EffectSystem().BarBlockCounter()) + ")"
                   : "free";
        const auto& stack = context->NavigationManager().ContentStack();
        if (!stack.empty()) {
            if (const Engine::GameObject* top = stack.back().contentObject.Get()) screen = top->Name();
        }
    }
    Engine::Log::InfoF("[varko-client] [console] state: windows: {0}; bars: {1}; screen: {2}",
                       windows.empty() ? std::string("none") : windows, bars, screen);
}

void Tap(const std::string& name) {
    const auto clickable = [](Engine::GameObject& object) { return object.GetComponent<Engine::Button>() != nullptr; };
    if (Engine::GameObject* object = FindByPath(name, clickable)) {
        Press(*object->GetComponent<Engine::Button>(), "tapping", name + " of " + object->Root().Name());
        return;
    }
    // A toggle (a survey's answer) flips at a tap as it would under a finger.
    const auto toggleable = [](Engine::GameObject& object) { return object.GetComponent<Engine::Toggle>() != nullptr; };
    if (Engine::GameObject* object = FindByPath(name, toggleable)) {
        const std::string what = name + " of " + object->Root().Name();
        if (!Reachable(*object, what)) return;
        auto* toggle = object->GetComponent<Engine::Toggle>();
        if (toggle->Click()) {
            Engine::Log::InfoF("[varko-client] [console] toggling {0}: {1}", what, toggle->IsOn() ? "on" : "off");
        } else {
            Engine::Log::InfoF("[varko-client] [console] {0} does not take presses", what);
        }
        return;
    }
    Engine::Log::InfoF("[varko-client] [console] no active {0} with a button", name);
}
}  // namespace

ConsoleButtons::ConsoleButtons(Engine::Player& player) : player(player) {
    callback = player.AddStageCallback(Engine::FrameStage::EarlyUpdate, [this] { Poll(); });
}

ConsoleButtons::~ConsoleButtons() {
    if (callback != 0) player.RemoveStageCallback(callback);
}

void ConsoleButtons::Tick() {
    ReleaseDueHolds();
    RetryWaitingPress();
}

void ConsoleButtons::Poll() {
    Tick();
    if (!open) {
        // Nothing more can be asked for: once the last hold and waiting press are done, the
        // frames need not call here any more.
        if (Holds().empty() && !Waiting() && callback != 0) {
            player.RemoveStageCallback(callback);
            callback = 0;
        }
        return;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (::poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP)) != 0) {
        char bytes[128];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            open = false;  // end of the input (or an error): nothing more to read
            return;
        }
        for (ssize_t i = 0; i < count; ++i) {
            if (bytes[i] == '\n') {
                HandleLine(pending);
                pending.clear();
            } else if (pending.size() < kMaxLineBytes) {
                pending.push_back(bytes[i]);
            }
        }
    }
}

void ConsoleButtons::HandleLine(const std::string& line) {
    // A new line is what the person means now: an older press stops waiting.
    if (Waiting()) {
        Engine::Log::InfoF("[varko-client] [console] dropped the waiting press: {0}", Waiting()->what);
        Waiting().reset();
    }
    if (line == "q") {
        Engine::Log::Info("[varko-client] [console] quit");
        Engine::Application::Quit();
        return;
    }
    if (line == "`") {
        Engine::Log::Info("[varko-client] [console] back-quote");
        PressKey(Engine::KeyCode::BackQuote);
        return;
    }
    if (line == kEscape || line == "\x1b") {
        Engine::Log::Info("[varko-client] [console] escape");
        PressKey(Engine::KeyCode::Escape);
        return;
    }
    // The terminal's own verbs stay its own while the developer console is open (no console
    // command is named so), so the console's buttons can be tapped, its close among them.
    if (line.rfind(kTap, 0) == 0) {
        Tap(line.substr(kTap.size()));
        return;
    }
    if (line.rfind(kHold, 0) == 0) {
        StartHold(line.substr(kHold.size()));
        return;
    }
    if (line == kState) {
        LogState();
        return;
    }
    // While the developer console is open, any other line is its command line.
    if (Cheats::CheatPopup* console = Cheats::CheatPopup::PopupOrNull(); console != nullptr && !line.empty()) {
        Engine::Log::Info("[varko-client] [console] to the developer console's command line");
        console->SetCommandLine(line);
        PressKey(Engine::KeyCode::Return);
        return;
    }
    // The dialog drawn on top first (a later root above an earlier one of the same order).
    std::vector<Engine::GameObject*> roots;
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        if (root->ActiveInHierarchy()) roots.push_back(root);
    }
    std::vector<Engine::DrawOrder> orders;
    for (Engine::GameObject* root : roots) orders.push_back(Engine::Raycast::OrderOf(*root));
    std::vector<std::size_t> byOrder(roots.size());
    for (std::size_t i = 0; i < byOrder.size(); ++i) byOrder[i] = i;
    std::stable_sort(byOrder.begin(), byOrder.end(), [&](std::size_t a, std::size_t b) { return orders[a].Above(orders[b]); });
    for (const std::size_t index : byOrder) {
        Engine::GameObject* root = roots[index];
        // Only what the player sees counts: a pop-up of the window kept hidden until it is
        // called for (a claim, a confirmation) has buttons too.
        std::vector<Engine::Button*> shown;
        for (auto* button : root->GetComponentsInChildren<Engine::Button>()) {
            if (Shown(button->GetGameObject())) shown.push_back(button);
        }
        for (const char* name : kButtons) {
            for (auto* button : shown) {
                if (button->GetGameObject().Name() != name) continue;
                Press(*button, "pressing", std::string(name) + " of " + root->Name());
                return;
            }
        }
        if (!IsWindow(*root)) continue;
        // An open window whose buttons have none of those names (an offer's buy): its one shown
        // button is what Enter means; among several the person must name one.
        if (shown.size() == 1) {
            Press(*shown.front(), "pressing", shown.front()->GetGameObject().Name() + " of " + root->Name());
            return;
        }
        if (!shown.empty()) {
            std::string names;
            for (auto* button : shown) names += (names.empty() ? "" : ", ") + button->GetGameObject().Name();
            Engine::Log::InfoF("[varko-client] [console] {0} has no button Enter presses; tap one of its shown buttons: {1}",
                               root->Name(), names);
            return;
        }
    }
    Engine::Log::Info("[varko-client] [console] no open dialog");
}

}  // namespace Varko::App
