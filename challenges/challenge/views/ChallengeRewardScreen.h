/*
 * Joins three roles: a stage object with a life cycle, an observer of reward records, and the
 * target of the template's buttons. Buttons call the public methods, and results go back to the
 * template through the TemplateEvent members, which UpdateState raises together so that they
 * describe one reading of the module. The reward lines and the current level are cached from that
 * same reading, and claiming relies on them.
 */
#pragma once
// The reward-track window of a challenge: the level progress, the score counter, the time left
// and the list of rows (regular reward, battle-pass reward, level).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/text/TextFormatItem.h"
#include "challenges/challenge/views/ChallengeRewardState.h"
#include "challenges/challenge/views/TemplateEvent.h"
#include "core/features/ChallengeId.h"
#include "core/features/ChallengeRecords.h"
#include "core/modules/IData.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::Features {
class IChallenges;
}
namespace Varko::Framework {
class IActors;
class ScrollableWidgetListBehaviour;
}

namespace Varko::Challenge::View {

/// Finds its challenge through `IChallenges::LastNavigatedTo` when it starts, and redraws on every
/// reward record of that challenge while enabled. Opened by `ChallengePopUps::ShowChallengeRewardPopup`.
class ChallengeRewardScreen final
    : public Framework::StageBehaviour,
      public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord> {
public:
    ENGINE_CLONEABLE(ChallengeRewardScreen)
    using RewardRecord = Features::ChallengeRewardRecord;

    ChallengeRewardScreen();
    /// A copy starts without its list and its registration.
    ChallengeRewardScreen(const ChallengeRewardScreen& other);
    ~ChallengeRewardScreen() override;

    // Bound in the template.
    void Close();
    void OnProgressBarInfoButtonClick();
    void OnFreeItemButtonClick();
    void OpenPurchaseBattlePassPopup();
    // The index is a position in the reward line, starting at 0. The two wrappers exist so that a
    // binding with one argument can select the line.
    void OpenClaimRegularRewardPopup(std::int32_t index) { OpenClaimRewardPopup(index, false); }
    void OpenClaimPremiumRewardPopup(std::int32_t index) { OpenClaimRewardPopup(index, true); }
    void AnimateEffectPurchased();

    void UpdateState();
    [[nodiscard]] Features::ChallengeId Id() const { return challengeId; }
    [[nodiscard]] std::int32_t CurrentLevel() const { return currentLevel; }
    // The reference stays valid as long as the screen does, but its contents are replaced on each
    // UpdateState, so do not keep pointers to elements.
    [[nodiscard]] const std::vector<ChallengeRewardState>& RegularRewards() const { return regularReward; }
    [[nodiscard]] const std::vector<ChallengeRewardState>& PremiumRewards() const { return premiumReward; }
    /// The row the list scrolled to when the screen started.
    [[nodiscard]] std::int32_t InitialRow() const { return initialRow; }

    std::vector<Framework::ActorDeclaration> ActorDecl() override;
    void OnDataChanged(const Features::ChallengeId& id, const RewardRecord& data, const RewardRecord& prev) override;
    // A removed record changes nothing here; the last drawn state stays visible.
    void OnDataRemoved(const Features::ChallengeId&, const RewardRecord&) override {}
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> tooltipAnimator;
    Engine::Ref<Engine::Animator> animator;
    // Despite its name this is a pause in seconds between two rows, so a larger value makes the
    // effect slower.
    float purchaseEffectSpeed = 0.1F;
    TemplateEvent<const Framework::TextFormatItem&> updateTooltip;
    std::string tooltipTextFormatEntityName = "text";
    std::string tooltipFreeRewardTextId;
    std::string tooltipBattlePassPurchasedTextId;
    std::string tooltipProgressBarTextId;
    std::string tooltipAnimatorActiveTrigger = "fire";
    TemplateEvent<> closeScreen;
    TemplateEvent<bool> canBuyBattlePass;
    // True when the level has reached the number of rows, which includes an empty table.
    TemplateEvent<bool> maxProgressReached;
    TemplateEvent<bool> challengeEnded;
    // The share of the current level that is done, or 1 on a finished track.
    TemplateEvent<float> updateProgress;
    TemplateEvent<const Framework::TextFormatItem&> updateTokenCounter;
    TemplateEvent<const Framework::TextFormatItem&> updateLevel;
    TemplateEvent<const Framework::TextFormatItem&> updateTimer;
    float initialScrollDuration = 1.0F;
    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;

protected:
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    struct List;
    void OpenClaimRewardPopup(std::int32_t index, bool isPremium);
    void ShowTooltip(const std::string& textId);
    void Unsubscribe();
    Engine::Routine PurchaseEffect();

    Framework::IActors* actors = nullptr;
    Features::IChallenges* challenges = nullptr;
    // Exists only between joining and leaving the stage, and only if `scroll` was set.
    std::unique_ptr<List> rewardList;
    // Both lines are filled in the same loop, so the same position in each belongs to the same
    // row.
    std::vector<ChallengeRewardState> regularReward;
    std::vector<ChallengeRewardState> premiumReward;
    Features::ChallengeId challengeId;
    // Zero-based, and equal to the row count once the track is finished, so check it before using
    // it as an index.
    std::int32_t currentLevel = 0;
    // Stays -1 if the table was empty at the start.
    std::int32_t initialRow = -1;
    bool subscribed = false;
    // Set by Close alone, so opening the offer through the purchase button does not use up the one
    // made on closing.
    bool battlePassWasPromoted = false;
};

}  // namespace Varko::Challenge::View
