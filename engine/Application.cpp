/*
 * Holds the process-wide application and screen state behind static accessors. Settings live in
 * plain structs that a reset replaces with fresh ones, while the life-cycle events live apart and
 * are emptied in place. Raising focus or pause first stores the new value and then calls the
 * handlers, through a helper that logs what they throw. Web links pass a scheme check before they
 * reach the list of opened addresses. Nothing here takes a lock.
 */
#include "engine/Application.h"

#include <cctype>
#include <string_view>
#include <system_error>

#include "engine/Log.h"
#include "engine/Screen.h"

namespace Engine {
namespace {

#ifndef VARKO_BUILD_VERSION
// Used only when the build does not define the version itself.
#define VARKO_BUILD_VERSION "0.0.0"
#endif

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct AppState {
    std::string version = VARKO_BUILD_VERSION;
    std::string productName = "Varko";
    bool debugBuild = kDebugBuild;
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::filesystem::path dataDirectory = "data";
    int targetFrameRate = -1;
    bool neverSleep = false;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int exitCode = 0;
    bool focused = true;
    bool paused = false;
};

// Kept out of AppState because an Event cannot be copied or assigned, while the reset assigns a
// whole new AppState.
struct AppEvents {
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> lowMemory;
    Event<> quitting;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation can already use it.
AppState& State() {
    static AppState state;
    return state;
}

AppEvents& Events() {
    static AppEvents events;
    return events;
}

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    Rect safeArea{0, 0, 1080, 1920};
};

ScreenState& GetScreen() {
    static ScreenState state;
    return state;
}

// The error_code overload reports failure without throwing. The path is returned even when the
// folder could not be created, so a caller learns of the failure only when it uses the path.
std::string EnsureFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log::ErrorF("[Application] cannot create folder {0}: {1}", path.string(), error.message());
    return path.string();
}

template <typename EventType, typename... Args>
void RaiseCatching(EventType& event, Args... args) {
    // The exception leaves Invoke first, whose guard restores the nesting depth, so the event
    // stays usable for the next raise.
    try {
        event.Invoke(args...);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Linux: return "Linux";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Linux";
}

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::ProductName() { return State().productName; }
void Application::SetProductName(std::string name) { State().productName = std::move(name); }
bool Application::IsDebugBuild() { return State().debugBuild; }
void Application::SetDebugBuild(bool debug) { State().debugBuild = debug; }
RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

// The path is built anew on each call, so a changed data directory takes effect at the next call;
// folders made earlier stay where they are.
std::string Application::PersistentDataPath() { return EnsureFolder(State().dataDirectory / "persistent"); }
std::string Application::TemporaryCachePath() { return EnsureFolder(State().dataDirectory / "cache"); }
void Application::SetDataDirectory(const std::filesystem::path& path) { State().dataDirectory = path; }
const std::filesystem::path& Application::DataDirectory() { return State().dataDirectory; }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
bool Application::NeverSleep() { return State().neverSleep; }
void Application::SetNeverSleep(bool neverSleep) { State().neverSleep = neverSleep; }

void Application::OpenURL(const std::string& url) { State().openedUrls.push_back(url); }
bool Application::OpenWebURL(const std::string& url) {
    auto hasScheme = [&url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    if (!hasScheme("http://") && !hasScheme("https://")) {
        // The link itself stays out of the log: only its kind matters here.
        Log::Warning("[Application] [OpenWebURL] dropped a link that is not http or https");
        return false;
    }
    OpenURL(url);
    return true;
}

const std::vector<std::string>& Application::OpenedURLs() { return State().openedUrls; }

void Application::Quit() { State().quitRequested = true; }
void Application::Quit(int exitCode) {
    // Goes through the setter, so Quit(3) followed by Quit(0) still exits with 3, while a later
    // Quit(5) changes it to 5.
    SetExitCode(exitCode);
    Quit();
}
bool Application::QuitRequested() { return State().quitRequested; }
int Application::ExitCode() { return State().exitCode; }
void Application::SetExitCode(int exitCode) {
    if (exitCode != 0) State().exitCode = exitCode;
}

Event<bool>& Application::FocusChanged() { return Events().focusChanged; }
Event<bool>& Application::PauseChanged() { return Events().pauseChanged; }
Event<>& Application::LowMemory() { return Events().lowMemory; }
Event<>& Application::Quitting() { return Events().quitting; }

void Application::RaiseFocusChanged(bool focused) {
    // Stored before the raise, so a handler that calls IsFocused sees the new value. Handlers run
    // even when the value did not change.
    State().focused = focused;
    RaiseCatching(Events().focusChanged, focused);
}
void Application::RaisePauseChanged(bool paused) {
    State().paused = paused;
    RaiseCatching(Events().pauseChanged, paused);
}
void Application::RaiseLowMemory() { RaiseCatching(Events().lowMemory); }
void Application::RaiseQuitting() { RaiseCatching(Events().quitting); }
bool Application::IsFocused() { return State().focused; }
bool Application::IsPaused() { return State().paused; }

void Application::Reset() {
    // Leaves the screen alone, which has its own reset.
    State() = AppState{};
    auto& events = Events();
    // Cleared in place: references handed out by the accessors stay valid, and ids of removed
    // handlers are ignored if they are unsubscribed later.
    events.focusChanged.Clear();
    events.pauseChanged.Clear();
    events.lowMemory.Clear();
    events.quitting.Clear();
}

int Screen::Width() { return GetScreen().width; }
int Screen::Height() { return GetScreen().height; }
float Screen::Dpi() { return GetScreen().dpi; }
Rect Screen::SafeArea() { return GetScreen().safeArea; }

void Screen::SetResolution(int width, int height) {
    auto& screen = GetScreen();
    screen.width = width;
    screen.height = height;
    // The safe area becomes the whole new screen, so a custom one has to be set after the
    // resolution.
    screen.safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetDpi(float dpi) { GetScreen().dpi = dpi; }
void Screen::SetSafeArea(Rect area) { GetScreen().safeArea = area; }
void Screen::Reset() { GetScreen() = ScreenState{}; }

}  // namespace Engine
