// The catalogue's windows opened from their configured templates alone: the tournament's and the
// duel's (their windows' code belongs to the layers above).

#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::Core {

// Opens the window whose template sits in the `GameConfig` member that `field` points to, so one
// routine serves every method below. `tag` only names the request in the log. It is logged before
// the lookup, which leaves a trace even when no window opens.
void PopUpFactory::ShowConfiguredWindow(std::string_view tag, GameConfigTemplate GameConfig::*field) {
    LogShow(tag);
    const auto config = GetGameConfig();
    // A missing config and a member without a template both give null here, and both end in the
    // warning instead of an exception.
    Engine::GameObject* original = config ? ((*config).*field).Template() : nullptr;
    if (original == nullptr) {
        Engine::Log::Warning("[PopUpFactory] [" + std::string(tag) + "] the window is missing from this client");
        return;
    }
    Instantiate(*original);
}

// Each method pairs its own name, as the tag, with one config member. They pass no data to the
// window, so what it shows must come from its template or its own components.
void PopUpFactory::ShowTournamentResultPopup() { ShowConfiguredWindow("ShowTournamentResultPopup", &GameConfig::TournamentResultPopup); }
void PopUpFactory::ShowTournamentLockedPopup() { ShowConfiguredWindow("ShowTournamentLockedPopup", &GameConfig::TournamentLockedPopup); }
void PopUpFactory::ShowNextTournamentPopup() { ShowConfiguredWindow("ShowNextTournamentPopup", &GameConfig::NextTournamentPopup); }
void PopUpFactory::ShowTournamentRulesPopup() { ShowConfiguredWindow("ShowTournamentRulesPopup", &GameConfig::TournamentRulesPopup); }
void PopUpFactory::ShowTournamentNotification() {
    ShowConfiguredWindow("ShowTournamentNotification", &GameConfig::TournamentNotification);
}
void PopUpFactory::ShowNoCoinsPopup() { ShowConfiguredWindow("ShowNoCoinsPopup", &GameConfig::NoCoinsPopup); }
void PopUpFactory::ShowNoDiamondsPopup() { ShowConfiguredWindow("ShowNoDiamondsPopup", &GameConfig::NoDiamondsPopup); }
void PopUpFactory::ShowNoChipsPopup() { ShowConfiguredWindow("ShowNoChipsPopup", &GameConfig::NoChipsPopup); }
void PopUpFactory::ShowShuffleRulesPopup() { ShowConfiguredWindow("ShowShuffleRulesPopup", &GameConfig::ShuffleRulesPopup); }

}  // namespace Varko::Core
