#include "progression/dailybonus/view/DailyBonusScreen.h"

#include <memory>

#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailybonus/view/DailyBonusChest.h"
#include "progression/dailybonus/view/DailyBonusExtraRewardWidget.h"
#include "progression/dailybonus/view/DailyBonusRewardWidget.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyBonus::View {

namespace {

DailyBonusController* BonusOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->DailyBonusOrNull() : nullptr;
}

Framework::Inventory::ItemOrBonusPack Pack(const RewardList& rewards) {
    auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
    for (const auto& reward : rewards) pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
    return pack;
}

}  // namespace

DailyBonusScreen::DailyBonusScreen(const DailyBonusScreen& other)
    : StageBehaviour(other),
      rewards(other.rewards),
      extraReward(other.extraReward),
      mainAnimator(other.mainAnimator),
      mainAnimatorHideRegularRewardsParameter(other.mainAnimatorHideRegularRewardsParameter),
      mainAnimatorHideExtraRewardsParameter(other.mainAnimatorHideExtraRewardsParameter),
      claimRewardPopupAnimator(other.claimRewardPopupAnimator),
      claimRewardPopupAnimatorOpenedParameter(other.claimRewardPopupAnimatorOpenedParameter),
      claimChestPopupAnimator(other.claimChestPopupAnimator),
      claimChestPopupAnimatorOpenedParameter(other.claimChestPopupAnimatorOpenedParameter),
      closeClaimChestDuration(other.closeClaimChestDuration),
      regularRewardClaimDuration(other.regularRewardClaimDuration),
      extraRewardPromoteDuration(other.extraRewardPromoteDuration),
      promoteProgressDelay(other.promoteProgressDelay),
      claimRewardPopupItemOrBonusView(other.claimRewardPopupItemOrBonusView),
      claimChestPopupItemOrBonusView(other.claimChestPopupItemOrBonusView),
      extraRewardChest(other.extraRewardChest) {}

DailyBonusScreen& DailyBonusScreen::Show(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowDailyBonusPopup");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->DailyBonusScreen));
    auto& screen = Core::PopUpFactory::Require<DailyBonusScreen>(object);
    Core::PopUpFactory::SendOfferShowed("DailyBonus");
    return screen;
}

void DailyBonusScreen::OnCloned(const Engine::CloneMap& map) {
    for (auto& card : rewards) card = map.Map(card);
    extraReward = map.Map(extraReward);
    mainAnimator = map.Map(mainAnimator);
    claimRewardPopupAnimator = map.Map(claimRewardPopupAnimator);
    claimChestPopupAnimator = map.Map(claimChestPopupAnimator);
    claimRewardPopupItemOrBonusView = map.Map(claimRewardPopupItemOrBonusView);
    claimChestPopupItemOrBonusView = map.Map(claimChestPopupItemOrBonusView);
    extraRewardChest = map.Map(extraRewardChest);
}

void DailyBonusScreen::OnStart() {
    StageBehaviour::OnStart();
    Subscribe();
    RefreshCards();
    DailyBonusController* bonus = BonusOrNull();
    if (auto* track = extraReward.Get()) {
        track->Init(bonus != nullptr ? bonus->ExtraRewardProgress() : 0,
                    bonus != nullptr ? bonus->ExtraRewards() : std::vector<DailyBonusExtraReward>());
    }
    regularRewardProgress = bonus != nullptr ? bonus->RegularRewardProgress() : 0;
    extraRewardProgress = bonus != nullptr ? bonus->ExtraRewardProgress() : 0;
    rewardWasClaimed.Invoke(false);
}

void DailyBonusScreen::OnSuspend() {
    Unsubscribe();
    StageBehaviour::OnSuspend();
}

void DailyBonusScreen::Subscribe() {
    if (subscribed) return;
    subscribed = true;
    controller = BonusOrNull();
    if (controller != nullptr) {
        updatedId = controller->EvUpdated.Subscribe([this] { RefreshCards(); });
        rewardId = controller->EvRewardReceived.Subscribe([this](const DailyBonusRewards& paid) { OnRewardReceived(paid); });
    }
    cardIds.clear();
    for (const auto& ref : rewards) {
        auto* card = ref.Get();
        cardIds.push_back(card != nullptr ? card->EvBecomeClaimed.Subscribe([this] { OnCardClaimed(); }) : 0);
    }
}

void DailyBonusScreen::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    if (controller != nullptr) {
        controller->EvUpdated.Unsubscribe(updatedId);
        controller->EvRewardReceived.Unsubscribe(rewardId);
    }
    controller = nullptr;
    for (std::size_t i = 0; i < rewards.size() && i < cardIds.size(); ++i) {
        if (auto* card = rewards[i].Get()) card->EvBecomeClaimed.Unsubscribe(cardIds[i]);
    }
    cardIds.clear();
}

void DailyBonusScreen::RefreshCards() {
    const DailyBonusController* bonus = BonusOrNull();
    const std::size_t count = bonus != nullptr ? bonus->RegularRewards().size() : 0;
    if (count != rewards.size()) {
        Engine::Log::ErrorF("Unexpected regular rewards count. Actual: {0}. Expected: {1}", count, rewards.size());
        return;
    }
    const std::int32_t chainIndex = bonus->RegularRewardProgress();
    const bool due = bonus->HasRewardToClaim();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto day = static_cast<std::int32_t>(i);
        if (auto* card = rewards[i].Get()) card->UpdateState(bonus->RegularRewards()[i].Rewards(), day < chainIndex, day == chainIndex && due);
    }
}

void DailyBonusScreen::ClaimReward() {
    if (DailyBonusController* bonus = BonusOrNull()) bonus->ClaimReward();
}

void DailyBonusScreen::OnRewardReceived(const DailyBonusRewards& paid) {
    scheduledRegularRewards = paid.RegularRewards();
    if (!paid.ExtraRewards().empty()) scheduledExtraRewards = paid.ExtraRewards();
    // The card of the day the screen started on; a day outside the cards has none to turn.
    if (regularRewardProgress < 0 || static_cast<std::size_t>(regularRewardProgress) >= rewards.size()) return;
    if (auto* card = rewards[static_cast<std::size_t>(regularRewardProgress)].Get()) card->UpdateState(paid.RegularRewards(), true, false);
}

void DailyBonusScreen::OnCardClaimed() {
    if (!scheduledRegularRewards) return;
    StartRoutine(ClaimPopupAfterCard());
}

Engine::Routine DailyBonusScreen::ClaimPopupAfterCard() {
    co_await Engine::WaitForSeconds(regularRewardClaimDuration);
    if (scheduledRegularRewards) OpenClaimRewardPopup(*scheduledRegularRewards);
}

void DailyBonusScreen::OpenClaimRewardPopup(const RewardList& paid) {
    rewardWasClaimed.Invoke(true);
    if (auto* view = claimRewardPopupItemOrBonusView.Get()) view->SetPack(Pack(paid));
    if (auto* popup = claimRewardPopupAnimator.Get()) popup->SetBool(claimRewardPopupAnimatorOpenedParameter, true);
    const DailyBonusController* bonus = BonusOrNull();
    if (auto* chest = extraRewardChest.Get()) {
        chest->Init(bonus != nullptr ? bonus->ExtraRewards() : std::vector<DailyBonusExtraReward>(), extraRewardProgress);
    }
}

void DailyBonusScreen::CloseClaimRewardPopup() {
    if (auto* popup = claimRewardPopupAnimator.Get()) popup->SetBool(claimRewardPopupAnimatorOpenedParameter, false);
    StartRoutine(CloseSequence());
}

Engine::Routine DailyBonusScreen::CloseSequence() {
    if (auto* main = mainAnimator.Get()) main->SetBool(mainAnimatorHideRegularRewardsParameter, true);
    playBarFillEffect.Invoke();
    co_await Engine::WaitForSeconds(promoteProgressDelay);
    if (auto* track = extraReward.Get()) track->Promote(extraRewardProgress + 1);
    co_await Engine::WaitForSeconds(extraRewardPromoteDuration);
    if (scheduledExtraRewards) {
        const RewardList paid = *scheduledExtraRewards;
        scheduledExtraRewards.reset();
        OpenClaimChestPopup(paid);
    } else if (auto* main = mainAnimator.Get()) {
        main->SetBool(mainAnimatorHideExtraRewardsParameter, true);
    }
}

void DailyBonusScreen::OpenClaimChestPopup(const RewardList& paid) {
    if (auto* view = claimChestPopupItemOrBonusView.Get()) view->SetPack(Pack(paid));
    if (auto* popup = claimChestPopupAnimator.Get()) popup->SetBool(claimChestPopupAnimatorOpenedParameter, true);
}

void DailyBonusScreen::CloseClaimChestPopup() {
    if (auto* popup = claimChestPopupAnimator.Get()) popup->SetBool(claimChestPopupAnimatorOpenedParameter, false);
    if (auto* chest = extraRewardChest.Get()) chest->Disappear();
    StartRoutine(HideTrackAfterChest());
}

Engine::Routine DailyBonusScreen::HideTrackAfterChest() {
    co_await Engine::WaitForSeconds(closeClaimChestDuration);
    if (auto* main = mainAnimator.Get()) main->SetBool(mainAnimatorHideExtraRewardsParameter, true);
}

}  // namespace Varko::DailyBonus::View
