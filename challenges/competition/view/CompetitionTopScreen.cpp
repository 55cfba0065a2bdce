/*
 * Shows a given list of top players and leaves the screen when the competition ends. Awake makes
 * the list, Init stores a copy of the rows and fills it, and OnStart subscribes to the manager's
 * updates. OnSuspend takes back both the subscription and the fill, and the next OnStart restores
 * them from the stored rows. The list exists only if the scroll reference was set at Awake, so its
 * users check it for null.
 */
#include "challenges/competition/view/CompetitionTopScreen.h"

#include <algorithm>

#include "challenges/competition/CompetitionManager.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/competition/view/CompetitionPlayerWidget.h"
#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"

namespace Varko::Competition::View {

struct CompetitionTopScreen::List final
    : Framework::ScrollableWidgetList<Features::CompetitionPlayerInfo, CompetitionPlayerWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

CompetitionTopScreen::CompetitionTopScreen(const CompetitionTopScreen& other)
    : StageBehaviour(other), scroll(other.scroll), preloadUserCount(other.preloadUserCount) {}

CompetitionTopScreen::CompetitionTopScreen() = default;
CompetitionTopScreen::~CompetitionTopScreen() = default;

void CompetitionTopScreen::OnCloned(const Engine::CloneMap& map) { scroll = map.Map(scroll); }

void CompetitionTopScreen::Awake() {
    StageBehaviour::Awake();
    if (auto* settings = scroll.Get()) list = std::make_unique<List>(*settings, true);
}

void CompetitionTopScreen::Init(CompetitionManager& competition, const std::vector<Features::CompetitionPlayerInfo>& top) {
    manager = &competition;
    rows = std::make_shared<const std::vector<Features::CompetitionPlayerInfo>>(top);
    Fill();
}

// Does nothing until Awake has made the list and Init has given rows and manager. The own row is
// passed as an index: 3 when the player is fourth, -1 when the player is not among the rows.
void CompetitionTopScreen::Fill() {
    if (!list || !rows || manager == nullptr) return;
    const std::int64_t me = manager->MyUserId();
    const auto own = std::find_if(rows->begin(), rows->end(), [me](const Features::CompetitionPlayerInfo& row) { return row.userId == me; });
    const int my = own != rows->end() ? static_cast<int>(own - rows->begin()) : -1;
    list->Set(rows, 0, my, 0.5F);
    emptied = false;
}

std::vector<std::int64_t> CompetitionTopScreen::GetVisibleUserIds(const std::vector<Features::CompetitionPlayerInfo>& top) {
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < top.size() && i < kVisibleRows; ++i) ids.push_back(top[i].userId);
    return ids;
}

void CompetitionTopScreen::OnStart() {
    StageBehaviour::OnStart();
    if (manager == nullptr) manager = Challenges::InstalledCompetitionOrNull();
    if (manager != nullptr) updated = manager->EvUpdated.Subscribe([this] { OnStateChanged(); });
    // A suspend gave the rows' widgets back: the screen shown again lists the same top.
    if (emptied) Fill();
}

void CompetitionTopScreen::OnSuspend() {
    if (manager != nullptr && updated != 0) manager->EvUpdated.Unsubscribe(updated);
    // Zero means no subscription, so OnDestroy after a suspend does not unsubscribe a second time.
    updated = 0;
    if (list) {
        list->Reset();
        emptied = true;
    }
    StageBehaviour::OnSuspend();
}

void CompetitionTopScreen::OnDestroy() {
    if (manager != nullptr && updated != 0) manager->EvUpdated.Unsubscribe(updated);
    updated = 0;
    if (list) list->Dispose();
    StageBehaviour::OnDestroy();
}

void CompetitionTopScreen::OnStateChanged() {
    // Updates during an active competition change nothing here: the rows stay those given to Init.
    if (manager == nullptr || manager->IsActive()) return;
    if (auto* context = Challenges::InstalledChallengesContextOrNull()) context->NavigateBack();
}

}  // namespace Varko::Competition::View
