// The catalogue's tournament windows: configured templates; the windows' code belongs to the
// challenges, which sit above this layer.

#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::Core {

namespace {
/// Instantiates the configured template of `field`, or warns when this client has none.
void ShowConfigured(std::string_view tag, const GameConfigTemplate* field) {
    PopUpFactory::LogShow(tag);
    Engine::GameObject* original = field != nullptr ? field->Template() : nullptr;
    if (original == nullptr) {
        Engine::Log::Warning("[PopUpFactory] [" + std::string(tag) + "] the window is missing from this client");
        return;
    }
    PopUpFactory::Instantiate(*original);
}
}  // namespace

void PopUpFactory::ShowTournamentResultPopup() {
    const auto config = GetGameConfig();
    ShowConfigured("ShowTournamentResultPopup", config ? &config->TournamentResultPopup : nullptr);
}

void PopUpFactory::ShowTournamentLockedPopup() {
    const auto config = GetGameConfig();
    ShowConfigured("ShowTournamentLockedPopup", config ? &config->TournamentLockedPopup : nullptr);
}

void PopUpFactory::ShowNextTournamentPopup() {
    const auto config = GetGameConfig();
    ShowConfigured("ShowNextTournamentPopup", config ? &config->NextTournamentPopup : nullptr);
}

void PopUpFactory::ShowTournamentRulesPopup() {
    const auto config = GetGameConfig();
    ShowConfigured("ShowTournamentRulesPopup", config ? &config->TournamentRulesPopup : nullptr);
}

void PopUpFactory::ShowTournamentNotification() {
    const auto config = GetGameConfig();
    ShowConfigured("ShowTournamentNotification", config ? &config->TournamentNotification : nullptr);
}

}  // namespace Varko::Core
