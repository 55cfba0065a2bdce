#include "challenges/minitournament/MiniTournamentTemplates.h"

#include "challenges/minitournament/views/MiniTournamentDefaultPrizeWindow.h"
#include "challenges/minitournament/views/MiniTournamentFinalResultsScreen.h"
#include "challenges/minitournament/views/MiniTournamentFinalRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentIcon.h"
#include "challenges/minitournament/views/MiniTournamentIntroScreen.h"
#include "challenges/minitournament/views/MiniTournamentProgressRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "popups/templates/PopUpTemplates.h"

namespace Varko::MiniTournament {

namespace {

template <typename T>
void Window(Engine::GameObject& root, const char* title) {
    Core::PopUpTemplates::Root(root);
    Core::PopUpTemplates::Dress(*root.AddComponent<T>(), title);
}

void TokenFx(Engine::GameObject& root) { (void)root; }

void Icon(Engine::GameObject& root) {
    root.SetTag(MiniTournamentIcon::TAG);
    root.AddComponent<MiniTournamentIcon>();
    Core::PopUpTemplates::Label(root, "Place", "");
}

}  // namespace

const std::vector<std::pair<std::string_view, std::string_view>>& MiniTournamentTemplates::StyleTemplates() {
    static const std::vector<std::pair<std::string_view, std::string_view>> templates = {
        {"Templates/MiniTournamentTokenFX", "Varko/MiniTournament/TokenFX"},
        {"Templates/MiniTournamentIcon", "Varko/MiniTournament/Icon"},
        {"Templates/MiniTournamentIntroScreen", "Varko/MiniTournament/IntroScreen"},
        {"Templates/MiniTournamentScreen", "Varko/MiniTournament/Screen"},
        {"Templates/MiniTournamentDefaultPrizePopup", "Varko/MiniTournament/DefaultPrizePopup"},
        {"Templates/MiniTournamentProgressRewardScreen", "Varko/MiniTournament/ProgressRewardScreen"},
        {"Templates/MiniTournamentFinalResultsScreen", "Varko/MiniTournament/FinalResultsScreen"},
        {"Templates/MiniTournamentFinalRewardScreen", "Varko/MiniTournament/FinalRewardScreen"},
    };
    return templates;
}

void MiniTournamentTemplates::RegisterAll() {
    const auto& t = StyleTemplates();
    Engine::Templates::Register(std::string(t[0].second), TokenFx);
    Engine::Templates::Register(std::string(t[1].second), Icon);
    Engine::Templates::Register(std::string(t[2].second),
                                [](Engine::GameObject& root) { Window<MiniTournamentIntroScreen>(root, "Mini-tournament"); });
    Engine::Templates::Register(std::string(t[3].second),
                                [](Engine::GameObject& root) { Window<MiniTournamentScreen>(root, "Standings"); });
    Engine::Templates::Register(std::string(t[4].second),
                                [](Engine::GameObject& root) { Window<MiniTournamentDefaultPrizeWindow>(root, "Thanks for playing"); });
    Engine::Templates::Register(std::string(t[5].second),
                                [](Engine::GameObject& root) { Window<MiniTournamentProgressRewardScreen>(root, "Chest"); });
    Engine::Templates::Register(std::string(t[6].second),
                                [](Engine::GameObject& root) { Window<MiniTournamentFinalResultsScreen>(root, "Final standings"); });
    Engine::Templates::Register(std::string(t[7].second),
                                [](Engine::GameObject& root) { Window<MiniTournamentFinalRewardScreen>(root, "Your reward"); });
}

}  // namespace Varko::MiniTournament
