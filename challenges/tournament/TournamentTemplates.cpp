#include "challenges/tournament/TournamentTemplates.h"

#include "assets/text/TextFormatEntity.h"
#include "challenges/tournament/NextTournamentPopUp.h"
#include "challenges/tournament/TournamentNotificationPopup.h"
#include "challenges/tournament/TournamentPlayerWidget.h"
#include "challenges/tournament/TournamentResultWindow.h"
#include "challenges/tournament/TournamentScoresEffect.h"
#include "challenges/tournament/TournamentScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Tournament {

using Engine::GameObject;

namespace {

GameObject& Child(GameObject& parent, const char* name) {
    GameObject* child = GameObject::Create(name, &parent);
    child->AddComponent<Engine::RectTransform>();
    return *child;
}

Framework::TextFormatEntity* Text(GameObject& parent, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(parent, name, format);
}

template <typename T>
T& Window(GameObject& root, const char* title) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<T>();
    Core::PopUpTemplates::Dress(*window, title);
    return *window;
}

}  // namespace

void TournamentTemplates::BuildPlayerWidget(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* row = root.AddComponent<TournamentPlayerWidget>();
    row->labelPlayerRank = Text(root, "Rank", "{rank}");
    row->labelMyRank = Text(root, "MyRank", "{rank}");
    row->labelTournamentPoints = Text(root, "Points", "{score}");
    row->playerRankInc = &Child(root, "RankUp");
    row->labelPlayerRankIncDelta = Text(*row->playerRankInc.Get(), "Delta", "+{rank}");
    row->playerRankDec = &Child(root, "RankDown");
    row->labelPlayerRankDecDelta = Text(*row->playerRankDec.Get(), "Delta", "-{rank}");
    row->tournamentPointsInc = &Child(root, "PointsUp");
    row->labelTournamentPointsIncDelta = Text(*row->tournamentPointsInc.Get(), "Delta", "+{score}");
    row->tournamentPointsDec = &Child(root, "PointsDown");
    row->labelTournamentPointsDecDelta = Text(*row->tournamentPointsDec.Get(), "Delta", "-{score}");
    row->changePlaceEffect = &Child(root, "ChangePlace");
    row->itemOrBonusPackView = Child(root, "Reward").AddComponent<Framework::Inventory::ItemOrBonusPackView>();
}

void TournamentTemplates::AddScoresEffect(GameObject& root) {
    if (root.GetComponent<TournamentScoresEffect>() != nullptr) return;
    auto* effect = root.AddComponent<TournamentScoresEffect>();
    effect->text = Text(root, "Points", "+{text}");
    effect->movedObject = &root;
}

void TournamentTemplates::BuildScreen(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<TournamentScreen>();
    Core::PopUpTemplates::Label(root, "Title", "League tournament");
}

void TournamentTemplates::BuildNotification(GameObject& root) {
    auto& notice = Window<TournamentNotificationPopup>(root, "Tournament");
    // A notice is no pop-up: it is counted among the notifications instead.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    GameObject& row = Child(root, "Player");
    BuildPlayerWidget(row);
    notice.player = row.GetComponent<TournamentPlayerWidget>();
}

void TournamentTemplates::BuildResultPopup(GameObject& root) {
    auto& window = Window<TournamentResultWindow>(root, "Tournament over");
    window.placeTextFormat = Text(root, "Place", "Place {place}");
    window.descTextFormat = Text(root, "Description", "{text}");
    window.descNormal = "ui.tournament.result.stay";
    window.descPromotedToNextLeague = "ui.tournament.result.promoted";
    window.descReducedToPrevLeague = "ui.tournament.result.demoted";
    window.prizeView = Child(root, "Prizes").AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    window.buttonClaim = Child(root, "Claim").AddComponent<Engine::Button>();
}

void TournamentTemplates::BuildLockedPopup(GameObject& root) { Window<Core::DialogWindowView>(root, "Tournament locked"); }

void TournamentTemplates::BuildNextTournamentPopup(GameObject& root) { Window<NextTournamentPopUp>(root, "Next tournament"); }

void TournamentTemplates::BuildRulesPopup(GameObject& root) { Window<Core::WindowBaseView>(root, "Tournament rules"); }

}  // namespace Varko::Tournament
