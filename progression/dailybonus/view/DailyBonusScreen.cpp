/*
 * Runs the daily bonus pop-up as a chain of steps, each set off by the one before. OnStart
 * subscribes, refreshes the cards and notes two progress values; a claim comes back from the
 * controller as a reward notification, which stores what was paid and turns one card. That card's
 * animation event, timed routines and the close buttons of the two pop-ups carry the flow on until
 * the main animator has both of its hide bools. The noted progress values and the scheduled reward
 * lists are the state these steps share.
 */
#include "progression/dailybonus/view/DailyBonusScreen.h"

#include <memory>

#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "popups/factory/PopUpFactory.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailybonus/view/DailyBonusChest.h"
#include "progression/dailybonus/view/DailyBonusExtraRewardWidget.h"
#include "progression/dailybonus/view/DailyBonusRewardWidget.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyBonus::View {

namespace {

DailyBonusController* BonusOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->DailyBonusOrNull() : nullptr;
}

Framework::Inventory::ItemOrBonusPack Pack(const RewardList& rewards) {
    return Framework::Inventory::ItemOrBonusPackView::MakePack(rewards);
}

}  // namespace

// The members are listed by hand: a new template field has to be added here, and in OnCloned too
// if it is a reference. Subscription ids, the subscribed flag, the controller pointer and the
// events stay at their defaults; a copied flag would make Subscribe return at once.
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
      extraRewardChest(other.extraRewardChest),
      checkBoxTarget(other.checkBoxTarget),
      lootLayer(other.lootLayer),
      checkBoxEffect(other.checkBoxEffect),
      checkBoxEffectInitialScale(other.checkBoxEffectInitialScale),
      checkBoxEffectMidScale(other.checkBoxEffectMidScale),
      checkBoxEffectFinalScale(other.checkBoxEffectFinalScale),
      checkBoxEffectFlyDuration(other.checkBoxEffectFlyDuration) {}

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
    checkBoxTarget = map.Map(checkBoxTarget);
    lootLayer = map.Map(lootLayer);
    checkBoxEffect = map.Map(checkBoxEffect);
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
    // Fixed at start for the whole claim: the card to turn, the flight's origin and the track's
    // next value are counted from these two, even if the controller has moved on by then.
    regularRewardProgress = bonus != nullptr ? bonus->RegularRewardProgress() : 0;
    extraRewardProgress = bonus != nullptr ? bonus->ExtraRewardProgress() : 0;
    rewardWasClaimed.Invoke(false);
}

void DailyBonusScreen::OnSuspend() {
    // The controller and card handlers capture a raw this, so they have to be off before the
    // screen can go away.
    Unsubscribe();
    StageBehaviour::OnSuspend();
}

void DailyBonusScreen::Subscribe() {
    if (subscribed) return;
    subscribed = true;
    // Kept so that Unsubscribe hands the ids back to the same controller that issued them,
    // whatever BonusOrNull returns later.
    controller = BonusOrNull();
    if (controller != nullptr) {
        updatedId = controller->EvUpdated.Subscribe([this] { RefreshCards(); });
        rewardId = controller->EvRewardReceived.Subscribe([this](const DailyBonusRewards& paid) { OnRewardReceived(paid); });
    }
    cardIds.clear();
    for (const auto& ref : rewards) {
        auto* card = ref.Get();
        // A missing card still takes a slot, with 0, because cardIds[i] has to belong to
        // rewards[i] when Unsubscribe walks both lists.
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
    // A screen without cards matches a controller without rewards: there is nothing to refresh,
    // and no controller to read when there is none.
    if (bonus == nullptr || rewards.empty()) return;
    const std::int32_t chainIndex = bonus->RegularRewardProgress();
    const bool due = bonus->HasRewardToClaim();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto day = static_cast<std::int32_t>(i);
        // With chain index 2 and a reward due, days 0 and 1 are claimed, day 2 is current and
        // later days are neither; with nothing due, day 2 is not marked either.
        if (auto* card = rewards[i].Get()) card->UpdateState(bonus->RegularRewards()[i].Rewards(), day < chainIndex, day == chainIndex && due);
    }
}

void DailyBonusScreen::ClaimReward() {
    if (DailyBonusController* bonus = BonusOrNull()) bonus->ClaimReward();
}

void DailyBonusScreen::OnRewardReceived(const DailyBonusRewards& paid) {
    // Stored before the card is turned, because OnCardClaimed ignores a card whose animation ends
    // with nothing scheduled.
    scheduledRegularRewards = paid.RegularRewards();
    // An empty list schedules nothing, and an unset value sends CloseSequence down the branch that
    // hides the track.
    if (!paid.ExtraRewards().empty()) scheduledExtraRewards = paid.ExtraRewards();
    // The card of the day the screen started on; a day outside the cards has none to turn.
    if (regularRewardProgress < 0 || static_cast<std::size_t>(regularRewardProgress) >= rewards.size()) return;
    if (auto* card = rewards[static_cast<std::size_t>(regularRewardProgress)].Get()) card->UpdateState(paid.RegularRewards(), true, false);
}

void DailyBonusScreen::OnCardClaimed() {
    // Cards claimed on earlier days are also set claimed by RefreshCards and run the same clip
    // when the screen opens; their end events stop here because no reward has been scheduled.
    if (!scheduledRegularRewards) return;
    StartRoutine(ClaimPopupAfterCard());
}

Engine::Routine DailyBonusScreen::ClaimPopupAfterCard() {
    co_await Engine::WaitForSeconds(regularRewardClaimDuration);
    if (scheduledRegularRewards) OpenClaimRewardPopup(*scheduledRegularRewards);
}

void DailyBonusScreen::OpenClaimRewardPopup(const RewardList& paid) {
    Engine::Log::InfoF("[DailyBonusScreen] [OpenClaimRewardPopup] Rewards: {0}", paid.size());
    rewardWasClaimed.Invoke(true);
    // Filled before the bool is set, so the pop-up opens with its rewards already in place.
    if (auto* view = claimRewardPopupItemOrBonusView.Get()) view->SetPack(Pack(paid));
    if (auto* popup = claimRewardPopupAnimator.Get()) popup->SetBool(claimRewardPopupAnimatorOpenedParameter, true);
    const DailyBonusController* bonus = BonusOrNull();
    if (auto* chest = extraRewardChest.Get()) {
        // The chest is set up here, one pop-up early, and with the progress from the start, before
        // the track grows by this claim's day.
        chest->Init(bonus != nullptr ? bonus->ExtraRewards() : std::vector<DailyBonusExtraReward>(), extraRewardProgress);
    }
}

void DailyBonusScreen::CloseClaimRewardPopup() {
    Engine::Log::Info("[DailyBonusScreen] [CloseClaimRewardPopup]");
    if (auto* popup = claimRewardPopupAnimator.Get()) popup->SetBool(claimRewardPopupAnimatorOpenedParameter, false);
    StartRoutine(CloseSequence());
}

// With the default times the track grows 1.5 s after the pop-up closes, and the choice between
// chest and hiding falls 1 s later, at 2.5 s. The flight runs alongside the waits: its default 1 s
// ends half a second before the track grows.
Engine::Routine DailyBonusScreen::CloseSequence() {
    if (auto* main = mainAnimator.Get()) main->SetBool(mainAnimatorHideRegularRewardsParameter, true);
    PlayCheckBoxFlyEffect(regularRewardProgress);
    co_await Engine::WaitForSeconds(promoteProgressDelay);
    if (auto* track = extraReward.Get()) track->Promote(extraRewardProgress + 1);
    co_await Engine::WaitForSeconds(extraRewardPromoteDuration);
    if (scheduledExtraRewards) {
        // Copied out before the reset, since the pop-up takes the list by reference and the reset
        // destroys the stored one. Clearing it also keeps a later run from opening the chest again
        // for the same reward.
        const RewardList paid = *scheduledExtraRewards;
        scheduledExtraRewards.reset();
        OpenClaimChestPopup(paid);
    } else if (auto* main = mainAnimator.Get()) {
        main->SetBool(mainAnimatorHideExtraRewardsParameter, true);
    }
}

void DailyBonusScreen::OpenClaimChestPopup(const RewardList& paid) {
    Engine::Log::InfoF("[DailyBonusScreen] [OpenClaimChestPopup] Rewards: {0}", paid.size());
    if (auto* view = claimChestPopupItemOrBonusView.Get()) view->SetPack(Pack(paid));
    if (auto* popup = claimChestPopupAnimator.Get()) popup->SetBool(claimChestPopupAnimatorOpenedParameter, true);
}

void DailyBonusScreen::CloseClaimChestPopup() {
    Engine::Log::Info("[DailyBonusScreen] [CloseClaimChestPopup]");
    if (auto* popup = claimChestPopupAnimator.Get()) popup->SetBool(claimChestPopupAnimatorOpenedParameter, false);
    if (auto* chest = extraRewardChest.Get()) chest->Disappear();
    StartRoutine(HideTrackAfterChest());
}

Engine::Routine DailyBonusScreen::HideTrackAfterChest() {
    // Leaves the chest time to go before the track does: the template's disappear animation lasts
    // 0.4 s against a default wait of 0.75 s.
    co_await Engine::WaitForSeconds(closeClaimChestDuration);
    if (auto* main = mainAnimator.Get()) main->SetBool(mainAnimatorHideExtraRewardsParameter, true);
}

std::array<Engine::Vector3, 2> DailyBonusScreen::BuildBezierTrajectory(Engine::Vector3 from, Engine::Vector3 to) {
    const Engine::Vector3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2};
    const Engine::Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float side = Engine::Random::Value() < 0.5F ? -1.0F : 1.0F;
    // Up to and including 12 %: the top of the range is reachable.
    const float amount = 0.12F * static_cast<float>(Engine::Random::NextUInt()) / 4294967295.0F;
    const float k = amount * side;
    // The offset (-d.y, d.x) is at right angles to the way in the xy plane. From (0, 0, 0) to
    // (100, 0, 0) with k = 0.12 the midpoint (50, 0, 0) becomes (50, 12, 0), and with k = -0.12 it
    // becomes (50, -12, 0). z is not turned: it shifts along its own difference.
    return {Engine::Vector3{mid.x - d.y * k, mid.y + d.x * k, mid.z + d.z * k}, to};
}

void DailyBonusScreen::PlayCheckBoxFlyEffect(std::int32_t progress) {
    // Unlike missing parts further down, a day outside the cards ends here without raising
    // playBarFillEffect.
    if (progress < 0 || static_cast<std::size_t>(progress) >= rewards.size()) return;
    auto* card = rewards[static_cast<std::size_t>(progress)].Get();
    Engine::GameObject* layer = lootLayer.Get();
    const Engine::GameObject* effect = checkBoxEffect.Get();
    const Engine::GameObject* mark = card != nullptr ? card->CheckBox() : nullptr;
    const Engine::GameObject* target = checkBoxTarget.Get();
    if (layer == nullptr || effect == nullptr || mark == nullptr || target == nullptr) {
        // Without its parts the flight has nothing to show; the track still fills.
        playBarFillEffect.Invoke();
        return;
    }
    using Framework::Inventory::TransformSpace;
    // Both ends are turned into the layer's own space because the copy hangs under the layer and
    // is moved by its localPosition.
    const Engine::Vector3 from = TransformSpace::InverseTransformPoint(*layer, TransformSpace::WorldPosition(*mark));
    const Engine::Vector3 to = TransformSpace::InverseTransformPoint(*layer, TransformSpace::WorldPosition(*target));
    Engine::GameObject* copy = Engine::Object::Instantiate(*effect, layer);
    copy->SetActive(true);
    copy->GetTransform().localPosition = from;
    copy->GetTransform().localScale = Engine::Vector3::One() * checkBoxEffectInitialScale;
    const auto path = BuildBezierTrajectory(from, to);
    // The closures below hold this reference rather than the pointer and ask it each time, as the
    // copy may be destroyed while the tweens still run.
    Engine::Ref<Engine::GameObject> flying(copy);
    const auto alive = [flying] { return flying.Get() != nullptr; };
    // A linear path through both points: the flight is two straight legs with a bend at the pushed
    // midpoint, not a curve.
    auto move = Engine::Tween::Path(
        [flying] { return flying.Get() != nullptr ? flying->GetTransform().localPosition : Engine::Vector3{}; },
        [flying](Engine::Vector3 p) {
            if (auto* moved = flying.Get()) moved->GetTransform().localPosition = p;
        },
        std::vector<Engine::Vector3>{path[0], path[1]}, checkBoxEffectFlyDuration, 10, Engine::PathType::Linear);
    move->SetEase(Engine::Ease::InOutQuad);
    const auto scaleTo = [flying](float scale, float seconds) {
        return Engine::Tween::Scale(
            [flying] { return flying.Get() != nullptr ? flying->GetTransform().localScale : Engine::Vector3::One(); },
            [flying](Engine::Vector3 s) {
                if (auto* scaled = flying.Get()) scaled->GetTransform().localScale = s;
            },
            Engine::Vector3::One() * scale, seconds);
    };
    // Two halves fill exactly the flight time, so with 1 s the mid scale is reached at 0.5 s and
    // the final one on arrival.
    const float half = checkBoxEffectFlyDuration / 2;
    auto scales = Engine::Tween::CreateSequence();
    scales->Append(scaleTo(checkBoxEffectMidScale, half)).Append(scaleTo(checkBoxEffectFinalScale, half));
    auto sequence = Engine::Tween::CreateSequence();
    // Join runs the scaling beside the move; a second Append would play it only after the landing.
    sequence->Append(move).Join(scales);
    sequence->SetTargetAlive([self = Engine::Ref<DailyBonusScreen>(this), alive] { return self.Get() != nullptr && alive(); });
    sequence->OnComplete([self = Engine::Ref<DailyBonusScreen>(this), flying] {
        if (auto* screen = self.Get()) screen->playBarFillEffect.Invoke();
        Engine::Object::Destroy(flying.Get());
    });
}

}  // namespace Varko::DailyBonus::View
