/*
 * Holds the process-wide links as static members that start empty, and wraps most of them in
 * methods that check the link before using it. A missing link ends in a `GamePanicException`
 * through `Absent`, except for quitting, which falls back to the engine. `startVibrationPattern`
 * and `designEvent` have no wrapper, so their callers must test them first: calling an empty
 * `std::function` throws `std::bad_function_call`.
 */
#include "popups/context/GameLinks.h"

#include "core/diagnostics/GameReport.h"
#include "core/failures/GamePanicException.h"
#include "engine/Application.h"

namespace Varko::Core {

PopUpFactory* GameLinks::popUpFactory = nullptr;
std::function<void()> GameLinks::restartReconnect;
std::function<void()> GameLinks::restartCheat;
std::function<void()> GameLinks::quit;
std::function<void(const std::string&)> GameLinks::playSfx;
std::function<void(const std::string&)> GameLinks::playSfxEvent;
std::function<void(const std::string&)> GameLinks::startVibrationPattern;
std::function<void(const std::string&, float)> GameLinks::designEvent;
std::function<const Services::MobileEnvironmentApi&()> GameLinks::environment;
std::function<GameReportSources()> GameLinks::gameReportSources;

namespace {
// Never returns, so the code after each check runs only with the link set.
[[noreturn]] void Absent(const char* what) {
    throw GamePanicException(std::string("[GameLinks] ") + what + " is not available");
}
}  // namespace

PopUpFactory& GameLinks::GetPopUpFactory() {
    if (popUpFactory == nullptr) Absent("PopUpFactory");
    return *popUpFactory;
}

void GameLinks::RestartReconnect() {
    if (!restartReconnect) Absent("Game.Restart");
    restartReconnect();
}

void GameLinks::RestartCheat() {
    if (!restartCheat) Absent("Game.Restart");
    restartCheat();
}

void GameLinks::Quit() {
    if (quit) {
        quit();
    } else {
        Engine::Application::Quit();
    }
}

void GameLinks::PlaySfx(const std::string& id) {
    if (!playSfx) Absent("AudioController");
    // The link is checked first, so an empty id still throws while audio is unlinked.
    if (!id.empty()) playSfx(id);
}

void GameLinks::PlaySfxEvent(const std::string& audioEvent) {
    if (!playSfxEvent) Absent("AudioController");
    playSfxEvent(audioEvent);
}

// Passes on the linked function's reference, so the object behind it must outlive the caller's
// use.
const Services::MobileEnvironmentApi& GameLinks::Environment() {
    if (!environment) Absent("GameDirector.Env");
    return environment();
}

GameReportSources GameLinks::ReportSources() {
    if (!gameReportSources) Absent("Game report sources");
    return gameReportSources();
}

// Links are cleared one by one; a new static link needs its own line here, or it survives the
// reset.
void GameLinks::Reset() {
    gameReportSources = nullptr;
    popUpFactory = nullptr;
    restartReconnect = nullptr;
    restartCheat = nullptr;
    quit = nullptr;
    playSfx = nullptr;
    playSfxEvent = nullptr;
    startVibrationPattern = nullptr;
    designEvent = nullptr;
    environment = nullptr;
}

}  // namespace Varko::Core
