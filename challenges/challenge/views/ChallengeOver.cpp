/*
 * Closes a challenge: it offers the battle pass one last time and leads on to unclaimed rewards.
 * Awake picks the challenge the player last navigated to, Show decides on the offer and paints
 * what the pass would bring, and closing queues the reward pop-up if something is left to claim.
 * The module pointer and challenge id set in Awake serve all the later steps.
 */
#include "challenges/challenge/views/ChallengeOver.h"

#include <algorithm>

#include "challenges/challenge/views/ChallengeBattlePass.h"
#include "challenges/challenge/views/ChallengeModules.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "core/features/IChallenges.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/windows/ShopLotPriceView.h"

namespace Varko::Challenge::View {

using BrisenKovald::Server::ItemOrBonus;

namespace {
/// Levels up to this one offer no battle pass at the end.
constexpr std::int32_t kBattlePassOfferLevel = 3;
}  // namespace

void ChallengeOver::OnCloned(const Engine::CloneMap& map) {
    ChallengeOfferWindow::OnCloned(map);
    battlePassPriceView = map.Map(battlePassPriceView);
}

void ChallengeOver::Awake() {
    WindowBaseView::Awake();
    challenges = ChallengeModules::Installed().challenges;
    if (challenges == nullptr) return;
    challengeId = challenges->LastNavigatedTo();
    // Comes last because it reads both the module and the id set above.
    ShowAttackVariant();
}

// Joins the rewards of the first `level` rows, one entry per distinct reward, in order of first
// appearance. Rows holding 2 of an item, a bonus, then 3 of the same item give two entries at
// level 3: the item, with 3 added to its 2, and the bonus. A repeated reward that is not an item
// keeps its first entry unchanged.
std::vector<ItemOrBonus> ChallengeOver::MergedBattlePassRewards(const std::vector<Features::ChallengeRewardRow>& rows,
                                                                std::int32_t level) {
    std::vector<ItemOrBonus> merged;
    // The level is raised to at least 0 before the cast, as a negative value would turn into a
    // huge size. With 10 rows, level 4 takes 4 and level -1 takes none; with 2 rows, level 4 takes
    // 2.
    const std::size_t count = std::min(rows.size(), static_cast<std::size_t>(std::max(level, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        const ItemOrBonus& reward = rows[i].Extended.ItemOrBonus;
        const auto same = std::find_if(merged.begin(), merged.end(), [&](const ItemOrBonus& entry) { return entry.Same(reward); });
        if (same == merged.end()) {
            merged.push_back(reward);
        } else if (reward.IsItem()) {
            *same = ItemOrBonus(same->Item()->Add(reward.Item()->Num()), std::nullopt);
        }
    }
    return merged;
}

void ChallengeOver::Show() {
    Features::ChallengeRewardInfo reward;
    if (challenges != nullptr) challenges->RewardInfo(challengeId, reward);
    // The null test comes first and is part of `canBuy`, so the block below can use `challenges`
    // directly. Level 3 gives no offer, level 4 does.
    const bool canBuy = challenges != nullptr && !reward.BattlePass && reward.Level > kBattlePassOfferLevel;
    CanBuyBattlePass.Raise(canBuy);
    if (canBuy) {
        if (bonusTemplate.Get() == nullptr || bnsContainer.Get() == nullptr) {
            Engine::Log::ErrorF("[ChallengeOver][PaintBonuses] !bonusTemplate || !bnsContainer {0}", challengeId.ToString());
        } else {
            const std::vector<Features::ChallengeRewardRow> rows = challenges->RewardTable(challengeId, 0, -1);
            if (rows.empty()) {
                Engine::Log::ErrorF("[ChallengeOver][PaintBonuses] Rewards missing for challenge: {0}", challengeId.ToString());
            } else {
                const std::vector<ItemOrBonus> merged = MergedBattlePassRewards(rows, reward.Level);
                // The size is chosen by the merged count, not by the number of rows, so many rows
                // of the same item can still show at full size.
                PaintRewards(merged, merged.size() > kFullSizeRewards ? kSmallRewardScale : 1.0F);
            }
        }
        ChallengeBattlePass::ShowPrice(battlePassPriceView.Get(), *challenges, challengeId);
    }
    // Called after the offer is filled in, and also when there is none or painting failed.
    WindowBaseView::Show();
}

void ChallengeOver::BuyBattlePass() {
    if (challenges != nullptr) ChallengeBattlePass::Buy(*challenges, challengeId);
}

void ChallengeOver::OnCloseClicked() {
    Core::PopUpFactory* popUps = ChallengeModules::Installed().popUps;
    if (challenges != nullptr && popUps != nullptr && challenges->RewardsAvailableToClaim(challengeId)) {
        // The lambda captures copies of the pointers and the id, not `this`, because the window is
        // destroyed below and the queued pop-up may open later.
        popUps->EnqueuePopUp(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS,
                             [popUps, module = challenges, id = challengeId] { ChallengePopUps::ShowChallengeRewardPopup(*popUps, *module, id); });
    }
    HideAndDestroy();
}

}  // namespace Varko::Challenge::View
