// The catalogue's tournament windows.

#include "popups/factory/PopUpFactory.h"
#include "engine/Log.h"

namespace Varko::Core {

namespace {
void WindowMissing(std::string_view tag) {
    PopUpFactory::LogShow(tag);
    Engine::Log::Warning("[PopUpFactory] [" + std::string(tag) + "] the window is missing from this client");
}
}  // namespace

void PopUpFactory::ShowTournamentResultPopup() { WindowMissing("ShowTournamentResultPopup"); }
void PopUpFactory::ShowTournamentLockedPopup() { WindowMissing("ShowTournamentLockedPopup"); }
void PopUpFactory::ShowNextTournamentPopup() { WindowMissing("ShowNextTournamentPopup"); }

}  // namespace Varko::Core
