#pragma once
// The daily bonus screen: the day cards, the claim choreography and the extra-reward track.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "progression/dailybonus/DailyBonusRewards.h"

namespace Engine {
class Animator;
}

namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::DailyBonus {
class DailyBonusController;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::DailyBonus::View {

class DailyBonusChest;
class DailyBonusRewardWidget;
class DailyBonusExtraRewardWidget;

/// Follows the controller while started: the cards show the chain (claimed before the chain
/// index, current at it while a reward is due); a claim's reward notification turns the card of
/// the start's chain index claimed, its animation's end opens the claim pop-up with what was paid
/// (after `regularRewardClaimDuration`); closing it hides the cards, grows the track by one day
/// (after `promoteProgressDelay`) and opens the chest pop-up when an extra reward was paid (after
/// `extraRewardPromoteDuration`), else hides the track. A card index outside the cards does
/// nothing.
class DailyBonusScreen : public Framework::StageBehaviour {
public:
    ENGINE_CLONEABLE(DailyBonusScreen)
    DailyBonusScreen() = default;
    /// A copy starts unsubscribed and without schedules.
    DailyBonusScreen(const DailyBonusScreen& other);

    /// The game configuration's field of the template.
    static constexpr const char* CONFIG_FIELD = "DailyBonusScreen";
    /// The factory's `ShowDailyBonusPopup`: a copy of the configured template; sends
    /// "offer_showed:DailyBonus". Throws like the factory's other steps when the template is missing.
    static DailyBonusScreen& Show(Core::PopUpFactory& factory);

    // Bound in the template.
    void ClaimReward();
    void CloseClaimRewardPopup();
    void CloseClaimChestPopup();

    void OpenClaimRewardPopup(const RewardList& rewards);
    void OpenClaimChestPopup(const RewardList& rewards);
    /// The card refresh from the controller.
    void RefreshCards();
    /// Flies a copy of `checkBoxEffect` from the check mark of card `progress` to
    /// `checkBoxTarget` in the space of `lootLayer`, then raises `playBarFillEffect`; nothing for
    /// a day outside the cards.
    void PlayCheckBoxFlyEffect(std::int32_t progress);
    /// The bow of the flight: the midpoint pushed sideways (a random side) by up to 12 % of the
    /// distance, then the end.
    [[nodiscard]] static std::array<Engine::Vector3, 2> BuildBezierTrajectory(Engine::Vector3 from, Engine::Vector3 to);

    [[nodiscard]] const std::optional<RewardList>& ScheduledRegularRewards() const { return scheduledRegularRewards; }
    [[nodiscard]] const std::optional<RewardList>& ScheduledExtraRewards() const { return scheduledExtraRewards; }

    void OnCloned(const Engine::CloneMap& map) override;

    std::vector<Engine::Ref<DailyBonusRewardWidget>> rewards;
    Engine::Ref<DailyBonusExtraRewardWidget> extraReward;
    Engine::Ref<Engine::Animator> mainAnimator;
    std::string mainAnimatorHideRegularRewardsParameter = "hideRegularRewards";
    std::string mainAnimatorHideExtraRewardsParameter = "hideExtraRewards";
    Engine::Ref<Engine::Animator> claimRewardPopupAnimator;
    std::string claimRewardPopupAnimatorOpenedParameter = "opened";
    Engine::Ref<Engine::Animator> claimChestPopupAnimator;
    std::string claimChestPopupAnimatorOpenedParameter = "opened";
    float closeClaimChestDuration = 0.75F;
    float regularRewardClaimDuration = 1;
    float extraRewardPromoteDuration = 1;
    float promoteProgressDelay = 1.5F;
    Engine::Event<> playBarFillEffect;
    Engine::Event<bool> rewardWasClaimed;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> claimRewardPopupItemOrBonusView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> claimChestPopupItemOrBonusView;
    Engine::Ref<DailyBonusChest> extraRewardChest;
    Engine::Ref<Engine::GameObject> checkBoxTarget;
    Engine::Ref<Engine::GameObject> lootLayer;
    /// Copied for each flight (kept inactive in the template).
    Engine::Ref<Engine::GameObject> checkBoxEffect;
    float checkBoxEffectInitialScale = 1;
    float checkBoxEffectMidScale = 1;
    float checkBoxEffectFinalScale = 1;
    float checkBoxEffectFlyDuration = 1;

protected:
    void OnStart() override;
    void OnSuspend() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnRewardReceived(const DailyBonusRewards& paid);
    void OnCardClaimed();
    Engine::Routine ClaimPopupAfterCard();
    Engine::Routine CloseSequence();
    Engine::Routine HideTrackAfterChest();

    bool subscribed = false;
    DailyBonusController* controller = nullptr;
    Engine::SubscriptionId updatedId = 0;
    Engine::SubscriptionId rewardId = 0;
    std::vector<Engine::SubscriptionId> cardIds;
    std::optional<RewardList> scheduledRegularRewards;
    std::optional<RewardList> scheduledExtraRewards;
    std::int32_t regularRewardProgress = 0;
    std::int32_t extraRewardProgress = 0;
};

}  // namespace Varko::DailyBonus::View
