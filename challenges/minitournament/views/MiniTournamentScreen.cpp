/*
 * Shows the standings and progress track from one reading of the controller, then watches the
 * controller only to know when to close. Awake builds the list that Start fills, OnEnable and
 * OnDisable pair the subscription, and OnDestroy disposes the list. After showing, an optional
 * callback runs behind a short chest animation.
 */
#include "challenges/minitournament/views/MiniTournamentScreen.h"

#include "challenges/IChallengesViewContext.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/minitournament/views/MiniTournamentPlayerWidget.h"
#include "challenges/minitournament/views/MiniTournamentProgressRewardWidget.h"
#include "core/lists/IndexedScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/Log.h"
#include "engine/routines/Routine.h"

namespace Varko::MiniTournament {

// Defined here because the header only declares it; the constructors and destructor are in this
// file too, since unique_ptr needs the complete type to delete it.
struct MiniTournamentScreen::List final : Framework::IndexedScrollableWidgetList<MiniTournamentContestant, MiniTournamentPlayerWidget> {
    using IndexedScrollableWidgetList::IndexedScrollableWidgetList;
};

MiniTournamentScreen::MiniTournamentScreen() = default;

// The copy also starts with no subscription id, so it cannot unsubscribe the original's. Its
// references point at the original's objects until OnCloned maps them.
MiniTournamentScreen::MiniTournamentScreen(const MiniTournamentScreen& other)
    : WindowBaseView(other), progressRewardWidget(other.progressRewardWidget), scroll(other.scroll) {}

MiniTournamentScreen::~MiniTournamentScreen() = default;

void MiniTournamentScreen::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    progressRewardWidget = map.Map(progressRewardWidget);
    scroll = map.Map(scroll);
}

// Null as well before Awake or when no scroll is set, since then there is no list.
MiniTournamentPlayerWidget* MiniTournamentScreen::RowOrNull(int place) const { return list ? list->GetWidget(place) : nullptr; }

void MiniTournamentScreen::Awake() {
    WindowBaseView::Awake();
    if (auto* settings = scroll.Get()) list = std::make_unique<List>(*settings);
}

void MiniTournamentScreen::Start() {
    WindowBaseView::Start();
    const MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull();
    if (controller == nullptr) return;
    Engine::Log::InfoF("[MiniTournamentScreen][Start] Active: {0}", controller->Active() ? "True" : "False");
    const std::int32_t rank = controller->CurrentRank();
    // The list receives its own shared copy of the neighbours, so later changes in the controller
    // do not reach these rows.
    if (list) list->Set(std::make_shared<const std::vector<MiniTournamentContestant>>(controller->Neighbors()), rank, rank, 0.5F);
    if (MiniTournamentProgressRewardWidget* track = progressRewardWidget.Get()) {
        track->SetProgress(controller->CurrentScore(), controller->ProgressRewards());
    }
}

void MiniTournamentScreen::OnEnable() {
    WindowBaseView::OnEnable();
    MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull();
    if (controller == nullptr) return;
    // The handler holds this screen's pointer, so the id is kept for OnDisable to remove it.
    updated = controller->EvUpdated.Subscribe([this, controller] {
        // Further updates may arrive while the window hides; the first check keeps them from
        // hiding it twice.
        if (!Hiding() && (!controller->Active() || controller->IsNew())) HideAndDestroy();
    });
}

void MiniTournamentScreen::OnDisable() {
    // The controller is looked up again because it may be gone by now; an id of 0 means nothing
    // was subscribed.
    if (MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull(); controller != nullptr && updated != 0) {
        controller->EvUpdated.Unsubscribe(updated);
    }
    updated = 0;
    WindowBaseView::OnDisable();
}

void MiniTournamentScreen::OnDestroy() {
    if (list) list->Dispose();
    WindowBaseView::OnDestroy();
}

void MiniTournamentScreen::OnShowed() {
    WindowBaseView::OnShowed();
    if (!onChestAnimated) return;
    // The screen is passed as a parameter, which the coroutine frame copies. A capture would live
    // in the temporary lambda and be gone after the first suspension.
    StartRoutine([](MiniTournamentScreen* screen) -> Engine::Routine {
        if (const MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull()) {
            if (MiniTournamentProgressRewardWidget* track = screen->progressRewardWidget.Get()) {
                track->AnimateChest(controller->CurrentScore(), controller->ProgressRewards());
            }
        }
        co_await Engine::WaitForSeconds(0.7F);
        // Taken out and cleared before the call, so it runs once and may itself set a new callback
        // without losing it.
        auto callback = std::move(screen->onChestAnimated);
        screen->onChestAnimated = nullptr;
        if (callback) callback();
    }(this));
}

}  // namespace Varko::MiniTournament
