#pragma once
// The application: build facts, data folders, frame rate, URLs, quit, and the life-cycle events
// (focus, pause, low memory, quitting) that the executable and tests raise.
// The screen's size and safe area are in engine/Screen.h.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace Engine {

enum class RuntimePlatform : int {
    Linux = 0,
    Android = 1,
    IPhonePlayer = 2,
    WindowsPlayer = 3,
    OSXPlayer = 4,
};

[[nodiscard]] const char* ToString(RuntimePlatform platform);

/// Static application state. Main thread only.
class Application final {
public:
    /// The build's version (the project version of the build) unless set.
    [[nodiscard]] static const std::string& Version();
    static void SetVersion(std::string version);
    [[nodiscard]] static const std::string& ProductName();
    static void SetProductName(std::string name);
    /// True in builds without NDEBUG unless set otherwise.
    [[nodiscard]] static bool IsDebugBuild();
    static void SetDebugBuild(bool debug);
    /// Linux unless set otherwise (tests).
    [[nodiscard]] static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    /// Folders below the data directory ("<data>/persistent", "<data>/cache"), created when asked
    /// for. The data directory is "./data" unless set.
    [[nodiscard]] static std::string PersistentDataPath();
    [[nodiscard]] static std::string TemporaryCachePath();
    static void SetDataDirectory(const std::filesystem::path& path);
    [[nodiscard]] static const std::filesystem::path& DataDirectory();

    /// Frames per second the real-time loop aims at; -1 (the default) means the platform's 30.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Whether the screen is kept from sleeping.
    [[nodiscard]] static bool NeverSleep();
    static void SetNeverSleep(bool neverSleep);

    /// Records the address (this build opens nothing).
    static void OpenURL(const std::string& url);
    /// `OpenURL` for a link that came from outside (server data, bundles): only http and https
    /// links are opened; anything else is logged and dropped. True when the link was opened.
    static bool OpenWebURL(const std::string& url);
    [[nodiscard]] static const std::vector<std::string>& OpenedURLs();

    /// Records the request; the executable's loop ends at the end of the frame.
    static void Quit();
    /// The same with the exit status the process ends with (a later plain `Quit` keeps it).
    static void Quit(int exitCode);
    [[nodiscard]] static bool QuitRequested();
    /// The status the executable exits with: 0 unless set; once a failure has set one, a
    /// later 0 does not clear it.
    [[nodiscard]] static int ExitCode();
    static void SetExitCode(int exitCode);

    // Events, raised on the main thread; an exception escaping a handler is logged as an
    // exception entry (the handlers after it do not run for that raise).
    static Event<bool>& FocusChanged();
    static Event<bool>& PauseChanged();  // true when paused
    static Event<>& LowMemory();
    static Event<>& Quitting();
    static void RaiseFocusChanged(bool focused);
    static void RaisePauseChanged(bool paused);
    static void RaiseLowMemory();
    static void RaiseQuitting();
    [[nodiscard]] static bool IsFocused();
    [[nodiscard]] static bool IsPaused();

    /// Back to the start-up state: settings, records and event handlers (tests).
    static void Reset();
};

}  // namespace Engine
