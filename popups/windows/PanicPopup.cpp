/*
 * Handles the two buttons of the fatal-error window: one ends the process with a failing status,
 * the other gathers a report and passes it to the native share.
 */
#include "popups/windows/PanicPopup.h"

#include <exception>

#include "core/diagnostics/GameReport.h"
#include "engine/Application.h"
#include "popups/context/GameLinks.h"
#include "engine/Log.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Util {

void PanicPopup::Init(const std::string& hiddenMessage) {
    if (Engine::TextLabel* label = AddInfo.Get()) label->SetText(hiddenMessage);
}

void PanicPopup::OnGreenButtonClick() {
    // The game ended in a failure: the process says so to whoever started it.
    Engine::Application::SetExitCode(EXIT_STATUS);
    // The status is set before the quit is requested, so it is already in place when shutdown
    // begins.
    Core::GameLinks::Quit();
}

void PanicPopup::OnGearsClick() {
    try {
        // Building the report sits inside the try too, so a std::exception from gathering is
        // logged just like one from sharing.
        const Core::GameReport report(Core::GameLinks::ReportSources());
        report.NativeShare();
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("[PanicPopup] Couldn't share game report\n") + exception.what());
    }
}

}  // namespace Varko::Util
