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
    if (!list) return;
    const std::int64_t me = competition.MyUserId();
    const auto own = std::find_if(top.begin(), top.end(), [me](const Features::CompetitionPlayerInfo& row) { return row.userId == me; });
    const int my = own != top.end() ? static_cast<int>(own - top.begin()) : -1;
    list->Set(std::make_shared<const std::vector<Features::CompetitionPlayerInfo>>(top), 0, my, 0.5F);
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
}

void CompetitionTopScreen::OnSuspend() {
    if (manager != nullptr && updated != 0) manager->EvUpdated.Unsubscribe(updated);
    updated = 0;
    if (list) list->Reset();
    StageBehaviour::OnSuspend();
}

void CompetitionTopScreen::OnDestroy() {
    if (manager != nullptr && updated != 0) manager->EvUpdated.Unsubscribe(updated);
    updated = 0;
    if (list) list->Dispose();
    StageBehaviour::OnDestroy();
}

void CompetitionTopScreen::OnStateChanged() {
    if (manager == nullptr || manager->IsActive()) return;
    if (auto* context = Challenges::InstalledChallengesContextOrNull()) context->NavigateBack();
}

}  // namespace Varko::Competition::View
