/*
 * Shows the tournament standings as a scrolling list and plays the player's move from the previous
 * place to the current one. Awake makes the list, Init stores a copy of the standings and prepares
 * the move, and the start coroutine plays it once no navigation task is left. Suspending drops the
 * listeners and the rows but keeps the standings, from which the next start binds the list again.
 * The place numbers are zero-based indexes into the standings' rows. Without a scroll reference
 * there is no list, and the list steps are skipped.
 */
#include "challenges/tournament/TournamentScreen.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentLeaguesDesc.h"
#include "challenges/tournament/TournamentPlayerWidget.h"
#include "core/counters/CounterID.h"
#include "core/counters/Counters.h"
#include "core/lists/AnimatedScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::Tournament {

// Defined here so that the header needs only a forward declaration. The constructors and the
// destructor are defined below it because destroying the unique_ptr needs the complete type.
struct TournamentScreen::List final
    : Framework::AnimatedScrollableWidgetList<Features::TournamentPlayerInfo, TournamentPlayerWidget> {
    using AnimatedScrollableWidgetList::AnimatedScrollableWidgetList;
};

TournamentScreen::TournamentScreen() = default;

// The standings, league descriptions, subscription ids and both flags are left at their defaults.
// A copied id would let the copy's Unsubscribe remove a listener that belongs to the original.
TournamentScreen::TournamentScreen(const TournamentScreen& other)
    : StageBehaviour(other),
      leagueNameLabel(other.leagueNameLabel),
      labelDescForTopLeague(other.labelDescForTopLeague),
      labelDescForNormalLeague(other.labelDescForNormalLeague),
      leagueIcon(other.leagueIcon),
      scroll(other.scroll),
      infoButton(other.infoButton) {}

TournamentScreen::~TournamentScreen() = default;

// These are the same references the copy constructor takes over; one missing here would keep
// pointing into the original screen.
void TournamentScreen::OnCloned(const Engine::CloneMap& map) {
    leagueNameLabel = map.Map(leagueNameLabel);
    labelDescForTopLeague = map.Map(labelDescForTopLeague);
    labelDescForNormalLeague = map.Map(labelDescForNormalLeague);
    leagueIcon = map.Map(leagueIcon);
    scroll = map.Map(scroll);
    infoButton = map.Map(infoButton);
}

// With 50 rows, a current place of 20 and a previous one of 35, the window of 10 to 30 is widened
// to 10 to 35. As 20 is less than 35 the player rose, and the ids come out from row 35 down to row
// 10.
std::vector<std::int64_t> TournamentScreen::GetVisibleUserIds(const Features::TournamentInfo& info) {
    const auto rows = static_cast<std::int32_t>(info.neighbors.size());
    std::int32_t lo = std::max(0, info.myRank - 10);
    std::int32_t hi = std::min(rows - 1, info.myRank + 10);
    // A negative previous place means there is none, so it neither widens the window nor, in the
    // comparison below, causes a reversal.
    if (info.myPrevRank >= 0) {
        lo = std::min(lo, info.myPrevRank);
        hi = std::max(hi, info.myPrevRank);
    }
    // Clamped a second time because the previous place may lie beyond the rows: with 30 rows and a
    // previous place of 40 the end goes back to 29. With no rows it is -1 and the loop does not
    // run.
    hi = std::min(hi, rows - 1);
    std::vector<std::int64_t> ids;
    for (std::int32_t i = lo; i <= hi; ++i) ids.push_back(info.neighbors[static_cast<std::size_t>(i)].userId);
    if (info.myRank < info.myPrevRank) std::reverse(ids.begin(), ids.end());
    return ids;
}

int TournamentScreen::MovingTo() const { return list ? list->AnimatedItemIndex() : -1; }
int TournamentScreen::MovingFrom() const { return list ? list->AnimatedFromItemIndex() : -1; }
TournamentPlayerWidget* TournamentScreen::RowOrNull(int place) const { return list ? list->GetWidget(place) : nullptr; }

void TournamentScreen::Awake() {
    StageBehaviour::Awake();
    auto* context = Challenges::InstalledChallengesContextOrNull();
    leaguesDesc = context != nullptr ? context->TournamentLeaguesOrNull() : nullptr;
    if (auto* settings = scroll.Get()) list = std::make_unique<List>(*settings);
}

void TournamentScreen::Init(const Features::TournamentInfo& standings) {
    // Stored before the list check, so Info and a later RestoreStandings have the standings in
    // either case.
    info = standings;
    if (!list) return;
    list->PrepareForAnimation(std::make_shared<const std::vector<Features::TournamentPlayerInfo>>(info.neighbors), info.myRank,
                              info.myPrevRank);
}

void TournamentScreen::OnStart() {
    StageBehaviour::OnStart();
    // The rows are bound before the controller check, so they come back even when no controller is
    // installed.
    if (suspended) RestoreStandings();
    TournamentController* tournament = Challenges::InstalledTournamentOrNull();
    if (tournament == nullptr) return;
    updated = tournament->EvUpdated.Subscribe([this] { OnTournamentUpdated(); });
    if (Engine::Button* button = infoButton.Get()) infoClick = button->OnClick().AddListener([this] { OnInfoButton(); });
    ShowLeague();
    // Init has already copied the previous place, so marking the standings as seen does not change
    // the move still to be played.
    tournament->MarkAsSeen();
}

Engine::Routine TournamentScreen::CoOnStart() {
    // The move plays once the navigation (and its curtain) has finished.
    const auto navigating = [] {
        Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
        const Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
        // A missing context or missing counters count as no navigation, so the wait then ends at
        // once instead of going on for ever.
        return counters != nullptr && counters->GetValue(Core::CounterID::NumNavigationTasks) > 0;
    };
    while (navigating()) co_await Engine::NextFrame();
    // The flag outlives a suspend, so a later run of this coroutine does not play the move again.
    if (list && !moveStarted) {
        moveStarted = true;
        list->Animate();
    }
}

void TournamentScreen::RestoreStandings() {
    suspended = false;
    if (!list) return;
    auto rows = std::make_shared<const std::vector<Features::TournamentPlayerInfo>>(info.neighbors);
    // After the move both places are the current one, so nothing is left to play. Before it, the
    // list is prepared exactly as in Init, and CoOnStart plays the move later.
    if (moveStarted) {
        list->Set(std::move(rows), info.myRank, info.myRank, 0.5F);
    } else {
        list->PrepareForAnimation(std::move(rows), info.myRank, info.myPrevRank);
    }
}

void TournamentScreen::ShowLeague() {
    const TournamentController* tournament = Challenges::InstalledTournamentOrNull();
    if (tournament == nullptr) return;
    const std::int32_t league = tournament->HasTournament() ? tournament->League() : 1;
    // When the league is not described, the cup and name stay as the template has them; the
    // description labels below are still switched.
    if (const TournamentLeagueDesc* desc = leaguesDesc ? leaguesDesc->FindLeagueDescByIndex(league) : nullptr) {
        if (Engine::Image* icon = leagueIcon.Get()) icon->SetSprite(desc->cupIcon);
        if (Framework::TextFormatEntity* name = leagueNameLabel.Get()) {
            name->SetFormatItem(Framework::TextFormatItem::FromTextId("text", desc->leagueNameTextId));
        }
    }
    // The top league promotes nobody.
    const bool top = tournament->Calculator().PlayersToPromote() == 0;
    if (Framework::TextFormatEntity* label = labelDescForTopLeague.Get()) label->GetGameObject().SetActive(top);
    if (Framework::TextFormatEntity* label = labelDescForNormalLeague.Get()) label->GetGameObject().SetActive(!top);
}

void TournamentScreen::OnInfoButton() {
    const TournamentController* tournament = Challenges::InstalledTournamentOrNull();
    auto* context = Challenges::InstalledChallengesContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->ChallengesPopUpFactoryOrNull() : nullptr;
    // Checked at the moment of the click, because the tournament may have stopped being active
    // since the screen opened.
    if (tournament != nullptr && tournament->Active() && factory != nullptr) factory->ShowTournamentRulesPopup();
}

// Runs on suspend and again on destruction. An id of 0 means no listener, and both ids are zeroed
// here, so the second run does nothing.
void TournamentScreen::Unsubscribe() {
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull(); tournament != nullptr && updated != 0) {
        tournament->EvUpdated.Unsubscribe(updated);
    }
    updated = 0;
    if (Engine::Button* button = infoButton.Get(); button != nullptr && infoClick != 0) button->OnClick().RemoveListener(infoClick);
    infoClick = 0;
}

void TournamentScreen::OnSuspend() {
    Unsubscribe();
    if (list) list->Reset();
    // Tells the next OnStart to bind the rows again; the stored standings and the moveStarted flag
    // are kept for that.
    suspended = true;
    StageBehaviour::OnSuspend();
}

void TournamentScreen::OnDestroy() {
    Unsubscribe();
    if (list) list->Dispose();
    StageBehaviour::OnDestroy();
}

void TournamentScreen::OnTournamentUpdated() {
    auto* context = Challenges::InstalledChallengesContextOrNull();
    TournamentController* tournament = context != nullptr ? context->TournamentOrNull() : nullptr;
    // An update that leaves the tournament active changes nothing on the screen: the rows stay
    // those given to Init.
    if (tournament == nullptr || !tournament->Active()) {
        if (context != nullptr) context->NavigateBack();
    }
}

}  // namespace Varko::Tournament
