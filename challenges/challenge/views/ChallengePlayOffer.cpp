/*
 * Fills the offer window with challenge data at the moment it is shown. Awake fetches the
 * challenge module and Init stores the challenge id, so both must have run before Show, which
 * reads the timer and the reward table for that id. OnClick uses the same id to move the player to
 * the challenge and close the window.
 */
#include "challenges/challenge/views/ChallengePlayOffer.h"

#include <algorithm>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/challenge/views/ChallengeModules.h"
#include "core/features/IChallenges.h"
#include "engine/Log.h"

namespace Varko::Challenge::View {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

void ChallengePlayOffer::OnCloned(const Engine::CloneMap& map) {
    ChallengeOfferWindow::OnCloned(map);
    timerTf = map.Map(timerTf);
}

void ChallengePlayOffer::Awake() {
    WindowBaseView::Awake();
    challenges = ChallengeModules::Installed().challenges;
}

void ChallengePlayOffer::Init(Features::ChallengeId id) {
    challengeId = id;
    ShowAttackVariant();
}

void ChallengePlayOffer::Show() {
    WindowBaseView::Show();
    if (challenges == nullptr) return;
    Features::ChallengeInfo info;
    challenges->ChallengeInfo(challengeId, info);
    if (Framework::TextFormatEntity* timer = timerTf.Get()) {
        timer->SetFormatItem(Framework::TextFormatItem::FromTimer("time", info.TimerId, Util::TimerFormat::DHMorHMS));
    }
    const std::vector<Features::ChallengeRewardRow> rows = challenges->RewardTable(challengeId, 0, -1);
    if (rows.empty()) Engine::Log::ErrorF("[ChallengePlayOffer][PaintBonuses] Rewards missing for challenge: {0}", challengeId.ToString());
    // The largest single amount of gold bars, diamonds and energy over both lines.
    std::vector<ItemOrBonus> best;
    // The order of the kinds here is the order handed to PaintRewards, and a kind that no row pays
    // still gets an entry, with amount 0. Amounts are compared and not added: gold bars of 5 and
    // 20 in regular rewards and 10 in an extended one give 20.
    for (const ItemType type : {ItemType::goldbar, ItemType::diamonds, ItemType::energy}) {
        std::int64_t most = 0;
        for (const Features::ChallengeRewardRow& row : rows) {
            for (const ItemOrBonus* reward : {&row.Regular.ItemOrBonus, &row.Extended.ItemOrBonus}) {
                if (reward->IsItem() && reward->Item()->ItemType() == type) most = std::max(most, reward->Item()->Num());
            }
        }
        best.emplace_back(ItemUnit::FromCount(type, std::nullopt, most), std::nullopt);
    }
    PaintRewards(best, 1.0F);
}

void ChallengePlayOffer::OnClick() {
    Features::ChallengeLocationInfo location;
    // The lookup serves only as a check that the challenge exists; the location it fills is not
    // read. On failure the window stays open.
    if (challenges == nullptr || !challenges->LocationInfo(challengeId, location)) {
        Engine::Log::ErrorF("[ChallengePlayOffer] [OnClick] Challenge {0} does not exist", challengeId.ToString());
        return;
    }
    challenges->NavigateToLocation(challengeId);
    HideAndDestroy();
}

}  // namespace Varko::Challenge::View
