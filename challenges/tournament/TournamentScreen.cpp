#include "challenges/tournament/TournamentScreen.h"

#include <algorithm>

#include "challenges/IChallengesViewContext.h"
#include "challenges/tournament/TournamentController.h"

namespace Varko::Tournament {

TournamentScreen::~TournamentScreen() = default;

std::vector<std::int64_t> TournamentScreen::GetVisibleUserIds(const Features::TournamentInfo& info) {
    const auto rows = static_cast<std::int32_t>(info.neighbors.size());
    std::int32_t lo = std::max(0, info.myRank - 10);
    std::int32_t hi = std::min(rows - 1, info.myRank + 10);
    if (info.myPrevRank >= 0) {
        lo = std::min(lo, info.myPrevRank);
        hi = std::max(hi, info.myPrevRank);
    }
    hi = std::min(hi, rows - 1);
    std::vector<std::int64_t> ids;
    for (std::int32_t i = lo; i <= hi; ++i) ids.push_back(info.neighbors[static_cast<std::size_t>(i)].userId);
    if (info.myRank < info.myPrevRank) std::reverse(ids.begin(), ids.end());
    return ids;
}

void TournamentScreen::Init(const Features::TournamentInfo& standings) { info = standings; }

void TournamentScreen::OnStart() {
    TournamentController* tournament = Challenges::InstalledTournamentOrNull();
    if (tournament == nullptr) return;
    updated = tournament->EvUpdated.Subscribe([this] { OnTournamentUpdated(); });
    tournament->MarkAsSeen();
}

void TournamentScreen::OnSuspend() {
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull()) {
        tournament->EvUpdated.Unsubscribe(updated);
    }
    updated = 0;
}

void TournamentScreen::OnTournamentUpdated() {
    auto* context = Challenges::InstalledChallengesContextOrNull();
    TournamentController* tournament = context != nullptr ? context->TournamentOrNull() : nullptr;
    if (tournament == nullptr || !tournament->Active()) {
        if (context != nullptr) context->NavigateBack();
    }
}

}  // namespace Varko::Tournament
