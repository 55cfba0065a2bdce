/*
 * Builds the tournament's widgets and windows in code, as trees of named child objects with their
 * components. Each builder receives a root object, adds the view component to it and points the
 * view's reference fields at the children it makes; the listeners and changing values come later,
 * from the views themselves. The standings row is built by one function that serves both the
 * screen's list and the notification. The pop-up builders all go through one window helper, which
 * has to run before the steps that look up components on the root.
 */
#include "challenges/tournament/TournamentTemplates.h"

#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/text/TimerFormat.h"
#include "challenges/tournament/NextTournamentPopUp.h"
#include "challenges/tournament/TournamentNotificationPopup.h"
#include "challenges/tournament/TournamentNotifications.h"
#include "challenges/tournament/TournamentPlayerWidget.h"
#include "challenges/tournament/TournamentResultWindow.h"
#include "challenges/tournament/TournamentRulesWindow.h"
#include "challenges/tournament/TournamentScoresEffect.h"
#include "challenges/tournament/TournamentScreen.h"
#include "core/lists/ScrollListTemplate.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/items/RewardViewTemplate.h"
#include "widgets/packs/ItemOrBonusCounterPackView.h"
#include "widgets/packs/ItemOrBonusCounterView.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "widgets/users/UserWidget.h"
#include "widgets/navigation/NavigationButtonTemplates.h"

namespace Varko::Tournament {

using Engine::GameObject;

namespace {

/// The most prizes one cup shows.
constexpr int kFlyingPrizes = 4;

GameObject& Child(GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

// The name in braces is the key the views fill: a format of "{text}" takes the item that the rules
// window sets under "text". Renaming one side alone would break the link. A format without braces
// is fixed text.
Framework::TextFormatEntity* Text(GameObject& parent, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(parent, name, format);
}

Engine::Image* Icon(GameObject& parent, const char* name) { return Child(parent, name).AddComponent<Engine::Image>(); }

// The caption is a child, while the button component sits on the named object itself, which is the
// one returned.
Engine::Button* Button(GameObject& parent, const char* name, const char* caption) {
    GameObject& object = Child(parent, name);
    Core::PopUpTemplates::Label(object, "Caption", caption);
    return object.AddComponent<Engine::Button>();
}

/// A pack view whose sample shows one reward with its icon (the point a prize flies from); a
/// counting pack's sample also counts its amount.
template <typename Pack>
Pack* Prizes(GameObject& parent, const char* name) {
    GameObject& object = Child(parent, name);
    auto* pack = object.AddComponent<Pack>();
    GameObject& sample = Child(object, "Sample");
    auto& view = Framework::Inventory::RewardViewTemplate::Build(sample);
    pack->itemSample = &view;
    // Decided at compile time by the pack's type. A plain pack's sample gets no counter view, and
    // for it this branch is not even instantiated.
    if constexpr (std::is_base_of_v<Framework::Inventory::ItemOrBonusCounterPackView, Pack>) {
        sample.AddComponent<Framework::Inventory::ItemOrBonusCounterView>()->itemOrBonusView = &view;
    }
    // The sample is only a pattern for the prizes, so it is hidden and does not appear as a prize
    // itself.
    sample.SetActive(false);
    return pack;
}

// Root comes first and Dress last, because Dress needs the finished window component. Callers rely
// on the result: after this call they fetch the pop-up and animator components from the root
// without a null check.
template <typename T>
T& Window(GameObject& root, const char* title) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<T>();
    Core::PopUpTemplates::Dress(*window, title);
    return *window;
}

}  // namespace

// Produces a small leagues description of five entries, "ui.tournament.league1" to
// "ui.tournament.league5". Numbering starts at 1, the lowest league the rules window can scroll
// to. An entry holds only its name id, no cup.
std::string TournamentTemplates::LeaguesJson() {
    nlohmann::json leagues = nlohmann::json::array();
    for (int league = 1; league <= 5; ++league) leagues.push_back({{"leagueNameTextId", "ui.tournament.league" + std::to_string(league)}});
    // Both inner lists are pairs that begin with a string, so the JSON library reads the braces as
    // an object with two keys and not as an array.
    return nlohmann::json{{"$type", "TournamentLeaguesDesc"}, {"leagues", leagues}}.dump();
}

void TournamentTemplates::BuildHudWidget(GameObject& hud) {
    GameObject& root = Child(hud, "Tournament");
    auto* widget = root.AddComponent<TournamentNotifications>();
    widget->rewardPic = &Child(root, "CupBadge");
    widget->notificationPic = &Child(root, "ChangeBadge");
    Framework::TextFormatEntity* timer = Text(root, "Timer", "{timer}");
    // The timer's item is set once here, tied to the timer named "TournamentEnd"; the other text
    // of this widget is left for the widget to fill.
    timer->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", "TournamentEnd", Util::TimerFormat::DHMorHMS));
    widget->timer = &timer->GetGameObject();
    widget->place = &Child(root, "Place");
    // The text hangs under the place object, so that reference has to be assigned first, and
    // hiding the place hides its text too.
    widget->placeText = Text(*widget->place.Get(), "Text", "{place}");
}

// Builds one standings row with every optional part present; which of them show is left to the row
// component. The same layout serves the list and the notification, so a change here alters both.
void TournamentTemplates::BuildPlayerWidget(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* row = root.AddComponent<TournamentPlayerWidget>();
    row->userWidget = Child(root, "User").AddComponent<Framework::Users::UserWidget>();
    row->playerStatusIcon = Icon(root, "Status");
    row->rankIcon = Icon(root, "RankBadge");
    row->labelPlayerRank = Text(root, "Rank", "{rank}");
    row->labelMyRank = Text(root, "MyRank", "{rank}");
    row->labelTournamentPoints = Text(root, "Points", "{score}");
    row->playerRankInc = &Child(root, "RankUp");
    // The sign belongs to the format, so a value of 3 reads "+3" here and "-3" under RankDown. The
    // label is a child of the arrow object and is shown or hidden together with it.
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
    // A root that already has the effect is left alone, so calling this twice does not add a
    // second effect or a second label.
    if (root.GetComponent<TournamentScoresEffect>() != nullptr) return;
    auto* effect = root.AddComponent<TournamentScoresEffect>();
    // The effect writes the bare number under "text", so 200 reads "+200".
    effect->text = Text(root, "Points", "+{text}");
    // Flyers become children of the root and end at its origin. No flyer template is set here;
    // without one, Fly only waits out its time before it changes the number.
    effect->movedObject = &root;
}

void TournamentTemplates::BuildScreen(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* screen = root.AddComponent<TournamentScreen>();
    // The way home a player takes: the screen is one of the navigation's contents.
    Navigation::NavigationButtonTemplates::AddBackButton(root);
    Core::PopUpTemplates::Label(root, "Title", "League tournament");
    screen->leagueNameLabel = Text(root, "League", "{text}");
    screen->leagueIcon = Icon(root, "LeagueCup");
    // Both descriptions are built, and TournamentScreen::ShowLeague leaves one of them active,
    // depending on whether the league promotes anybody.
    screen->labelDescForTopLeague = Text(root, "TopLeague", "The best league: hold your place");
    screen->labelDescForNormalLeague = Text(root, "NormalLeague", "The first places move up a league");
    screen->infoButton = Button(root, "ButtonInfo", "Rules");
    auto& list = Framework::ScrollListTemplate::Vertical(root, "Standings", {700, 1000}, {700, 120}, 8);
    // The list's row must carry a TournamentPlayerWidget, the widget type the screen's list is
    // declared with; BuildPlayerWidget adds it.
    BuildPlayerWidget(Framework::ScrollListTemplate::Row(list));
    screen->scroll = &list;
}

void TournamentTemplates::BuildNotification(GameObject& root) {
    auto& notice = Window<TournamentNotificationPopup>(root, "Tournament");
    // A notice is no pop-up: it is counted among the notifications instead.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    GameObject& row = Child(root, "Player");
    // The row component has to be added before the next line fetches it, or the notice would get a
    // null player.
    BuildPlayerWidget(row);
    notice.player = row.GetComponent<TournamentPlayerWidget>();
}

void TournamentTemplates::BuildResultPopup(GameObject& root) {
    auto& window = Window<TournamentResultWindow>(root, "Tournament over");
    window.placeTextFormat = Text(root, "Place", "Place {place}");
    window.descTextFormat = Text(root, "Description", "{text}");
    // These are text ids, not texts; the description label itself only has a "{text}" slot.
    window.descNormal = "ui.tournament.result.stay";
    window.descPromotedToNextLeague = "ui.tournament.result.promoted";
    window.descReducedToPrevLeague = "ui.tournament.result.demoted";
    // A plain pack, without the counter views of the rules window's prizes.
    window.prizeView = Prizes<Framework::Inventory::ItemOrBonusPackView>(root, "Prizes");
    window.buttonClaim = Child(root, "Claim").AddComponent<Engine::Button>();
    window.leagueIcon = Icon(root, "LeagueCup");
    window.leagueIconPrevious = Icon(root, "PreviousCup");
    window.leagueIconNext = Icon(root, "NextCup");
    // The prizes fly to the HUD as the window hides after the claim.
    std::vector<Engine::AnimationEvent> collect;
    // Makes four events for prize views 0 to 3, all at time 0. A fifth prize would get no event,
    // so the constant must not fall below the number of prizes shown.
    for (int view = 0; view < kFlyingPrizes; ++view) collect.push_back(Engine::AnimationEvent{0, "CollectReward", 0, view, {}});
    // Being static, the controller is made on the first call and shared by later result windows.
    // The list of events is moved into it only then; on later calls the list is built and thrown
    // away.
    static const auto controller = Core::PopUpTemplates::WindowController("TournamentResult", {}, std::move(collect));
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
}

// The dialog needs nothing beyond what the window helper gives it.
void TournamentTemplates::BuildLockedPopup(GameObject& root) { Window<Core::DialogWindowView>(root, "Tournament locked"); }

void TournamentTemplates::BuildNextTournamentPopup(GameObject& root) { Window<NextTournamentPopUp>(root, "Next tournament"); }

void TournamentTemplates::BuildRulesPopup(GameObject& root) {
    auto& window = Window<TournamentRulesWindow>(root, "Tournament rules");
    Core::PopUpTemplates::Label(root, "Message", "Play the slot machine to earn points; the first places move up a league.");
    // TournamentRulesWindow::UpdateView fills this slot with the league's name each time the shown
    // league is a described one.
    window.leagueName = Text(root, "League", "{text}");
    window.leagueIcon = Icon(root, "LeagueCup");
    window.leagueIconPrevious = Icon(root, "PreviousCup");
    window.leagueIconNext = Icon(root, "NextCup");
    // The window needs the counting pack here, because a step to a higher league animates the
    // prizes instead of setting them at once.
    window.prizeView = Prizes<Framework::Inventory::ItemOrBonusCounterPackView>(root, "BestPrizes");
    // Only the references are set; the window attaches its scroll listeners itself when it is
    // enabled. It also switches each arrow on or off as the league changes.
    window.scrollLeftButton = Button(root, "ButtonLeft", "<");
    window.scrollRightButton = Button(root, "ButtonRight", ">");
}

}  // namespace Varko::Tournament
