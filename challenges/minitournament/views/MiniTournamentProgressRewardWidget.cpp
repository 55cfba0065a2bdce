/*
 * Turns a score and a list of reward thresholds into a progress bar, a collected count and a row
 * of placed chests. SetProgress first checks the template's counts, then sends the text and bar
 * share through events, and last places and fills the entries of each reward, which the Last
 * helper finds at the tail of each list. AnimateChest counts the reached thresholds anew and keeps
 * nothing from SetProgress.
 */
#include "challenges/minitournament/views/MiniTournamentProgressRewardWidget.h"

#include <algorithm>

#include "challenges/minitournament/MiniTournamentController.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::MiniTournament {

namespace {
/// The entry for reward `index` of `count` among the last `count` entries of `list`, or null.
template <typename T>
T* Last(const std::vector<Engine::Ref<T>>& list, std::size_t count, std::size_t index) {
    // With 5 entries and 3 rewards, rewards 0, 1 and 2 take entries 2, 3 and 4. A list that is too
    // short gives null for each index, which also keeps the unsigned subtraction from wrapping;
    // index must be below count.
    if (list.size() < count) return nullptr;
    return list[list.size() - count + index].Get();
}
}  // namespace

void MiniTournamentProgressRewardWidget::OnCloned(const Engine::CloneMap& map) {
    for (auto& chest : chests) chest = map.Map(chest);
    for (auto& tooltip : tooltips) tooltip = map.Map(tooltip);
    for (auto& animator : chestWidgetAnimators) animator = map.Map(animator);
    for (auto& pack : tooltipRewards) pack = map.Map(pack);
}

void MiniTournamentProgressRewardWidget::SetProgress(std::int32_t currentScore, const std::vector<ProgressReward>& rewards) {
    const std::size_t n = rewards.size();
    // Both counts are checked before an event fires or an object changes, so a mismatch leaves the
    // track as it was. Chests and tooltips are not checked: where they run short, the loop skips
    // them.
    if (chestWidgetAnimators.size() < n) {
        Engine::Log::ErrorF("[MiniTournamentProgressRewardWidget][SetProgress] Unexpected animators count. Actual: {0}. Expected: {1}",
                            chestWidgetAnimators.size(), n);
        return;
    }
    if (tooltipRewards.size() < n) {
        Engine::Log::ErrorF("[MiniTournamentProgressRewardWidget][SetProgress] Unexpected tooltipRewards count. Actual: {0}. Expected: {1}",
                            tooltipRewards.size(), n);
        return;
    }
    // A threshold counts once the score equals it: score 50 against 20, 50 and 100 gives "2/3".
    const auto collected = std::count_if(rewards.begin(), rewards.end(),
                                         [currentScore](const ProgressReward& reward) { return reward.ScoreToGet <= currentScore; });
    const auto collectedItem = Framework::TextFormatItem::FromRawText("text", std::to_string(collected) + "/" + std::to_string(n));
    updateRewardsCollected.Invoke(collectedItem);
    // The comparison keeps the unsigned difference from wrapping when there are fewer chests than
    // rewards.
    const std::size_t hidden = chests.size() > n ? chests.size() - n : 0;
    for (std::size_t i = 0; i < hidden; ++i) {
        if (Engine::GameObject* chest = chests[i].Get()) chest->SetActive(false);
    }
    std::int32_t max = 0;
    // Takes the highest threshold by search, so the rewards need not be sorted.
    for (const ProgressReward& reward : rewards) max = std::max(max, reward.ScoreToGet);
    Engine::Log::InfoF("[MiniTournamentProgressRewardWidget][SetProgress] {0} {1} ", currentScore, max);
    // No threshold above 0: nothing to divide by, so the track stands at its start.
    const auto share = [max](std::int32_t score) { return max > 0 ? static_cast<float>(score) / static_cast<float>(max) : 0.0F; };
    // A score past the highest threshold is held at a full bar: 150 of 100 is 1.5 and goes out as
    // 1.
    updateProgress.Invoke(std::clamp(share(currentScore), 0.0F, 1.0F));
    for (std::size_t i = 0; i < n; ++i) {
        const ProgressReward& reward = rewards[i];
        Engine::Log::InfoF("[MiniTournamentProgressRewardWidget][SetProgress] {0} {1} ", i, reward.ScoreToGet);
        // Centres the track on 0: at the default 240, a threshold of 0 stands at -120, half the
        // highest at 0 and the highest at 120.
        const float x = chestMaxPosition * share(reward.ScoreToGet) - chestMaxPosition * 0.5F;
        Engine::GameObject* chest = Last(chests, n, i);
        if (chest != nullptr) {
            chest->SetActive(true);
            chest->GetTransform().localPosition.x = x;
        }
        if (Engine::GameObject* tooltip = Last(tooltips, n, i)) {
            // The tooltip stands at the chest's height.
            tooltip->GetTransform().localPosition = chest != nullptr ? chest->GetTransform().localPosition : tooltip->GetTransform().localPosition;
            // Set again so that a tooltip without a chest still moves to its threshold.
            tooltip->GetTransform().localPosition.x = x;
        }
        if (Engine::Animator* animator = Last(chestWidgetAnimators, n, i)) {
            // Same inclusive test as the collected count, so the text and the opened chests agree.
            animator->SetBool(chestWidgetAnimatorOpenedParameter, currentScore >= reward.ScoreToGet);
        }
        if (Framework::Inventory::ItemOrBonusPackView* pack = Last(tooltipRewards, n, i)) {
            pack->SetPack(Framework::Inventory::ItemOrBonusPackView::MakePack(reward.Rewards));
        }
    }
}

void MiniTournamentProgressRewardWidget::AnimateChest(std::int32_t currentScore, const std::vector<ProgressReward>& rewards) {
    const auto reached = static_cast<std::size_t>(std::count_if(
        rewards.begin(), rewards.end(), [currentScore](const ProgressReward& reward) { return reward.ScoreToGet <= currentScore; }));
    // The count is used as an index, so a count equal to the list's size has no animator and
    // nothing plays.
    if (reached >= chestWidgetAnimators.size()) return;
    if (Engine::Animator* animator = chestWidgetAnimators[reached].Get()) animator->Play("Bubble");
}

}  // namespace Varko::MiniTournament
