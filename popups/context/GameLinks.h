#pragma once
// What the pop-up components, the pop-up factory and the bound buttons reach of the application
// entry (`Game`) and of the game context's managers.

#include <functional>
#include <string>

namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::Core {

class PopUpFactory;
struct GameReportSources;

/// The links from the pop-up machinery to the rest of the game. The composition root sets them
/// when it has built the managers and clears them on shutdown; tests set what they use.
///
/// Getters of the managers behave like the game context's getters: they throw
/// `GamePanicException` while the manager is not linked. Optional services (vibration, the
/// analytics pipeline) are skipped while unlinked. Main thread only.
struct GameLinks final {
    GameLinks() = delete;

    // Managers -------------------------------------------------------------------------------------
    static PopUpFactory* popUpFactory;

    /// The pop-up factory; throws `GamePanicException` while unlinked.
    [[nodiscard]] static PopUpFactory& GetPopUpFactory();

    // Application entry ----------------------------------------------------------------------------
    /// `Game.Restart(Reconnect)`.
    static std::function<void()> restartReconnect;
    /// `Game.Restart(Cheat)`.
    static std::function<void()> restartCheat;
    /// `Game.Quit`; the engine's quit while unlinked.
    static std::function<void()> quit;

    static void RestartReconnect();
    static void RestartCheat();
    static void Quit();

    // Services -------------------------------------------------------------------------------------
    /// `AudioController.Play(Sfx, id)`; an empty id plays nothing.
    static std::function<void(const std::string& id)> playSfx;
    /// `AudioController.Play(Sfx, audioEvent)` for a sound event asset, named by its path.
    static std::function<void(const std::string& audioEvent)> playSfxEvent;
    /// `VibrationManager.StartVibrationPattern`; unlinked while there is no vibration controller.
    static std::function<void(const std::string& patternId)> startVibrationPattern;
    /// `Events.GMAEvent(id, value)`: an analytics design event.
    static std::function<void(const std::string& eventId, float value)> designEvent;
    /// `GameDirector.Env`; throws `GamePanicException` while unlinked.
    static std::function<const Services::MobileEnvironmentApi&()> environment;

    /// What the application entry gathers for a diagnostic report; throws `GamePanicException`
    /// while unlinked.
    static std::function<GameReportSources()> gameReportSources;

    static void PlaySfx(const std::string& id);
    static void PlaySfxEvent(const std::string& audioEvent);
    [[nodiscard]] static const Services::MobileEnvironmentApi& Environment();
    [[nodiscard]] static GameReportSources ReportSources();

    /// Forgets every link (shutdown, tests).
    static void Reset();
};

}  // namespace Varko::Core
