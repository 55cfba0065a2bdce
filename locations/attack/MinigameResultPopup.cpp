/*
 * Drives the result window from its opening to the collecting of the reward. The window keeps no
 * results of its own: Values() takes a fresh snapshot from the attack or raid controller, and the
 * other methods decide from that. OnEnable subscribes to the controller and the premium state;
 * Start fills the labels and starts OpeningAnimation, which sets animator bools whose states call
 * the AnimateScoreOn... methods back. Meanwhile animationActive and closeButtonBlocked hold off
 * state updates and closing. Once hidden, OnHided collects the reward and navigates back.
 */
#include "locations/attack/MinigameResultPopup.h"

#include <algorithm>
#include <sstream>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "core/features/IHints.h"
#include "core/features/IPremiumMode.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/IMinigameResultContext.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/model/LocationManager.h"
#include "locations/raid/ActionRaid.h"
#include "services/ads/RewardedVideo.h"
#include "services/friends/IUserInfoDirectory.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Locations {

using Core::CounterID;

namespace {
constexpr float kCompleteDelaySeconds = 1.5F;
// Wait after setting a step's bool. The step clips in MinigameResultTemplates.cpp have the same
// length; change both together, or the next step no longer starts where the clip ends.
constexpr float kStepSeconds = 1.0F;
constexpr std::int32_t kFactorDigits = 3;
constexpr const char* kNoAds = "noAds";
}  // namespace

void MinigameResultPopup::RegisterEvents() {
    // The static initialiser runs once, although each window constructed or copied calls this. The
    // names must match the events in the animator's clips, or a step would play without moving the
    // counter.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<MinigameResultPopup>("AnimateTextOnFirstScreen", &MinigameResultPopup::AnimateTextOnFirstScreen);
        Engine::AnimationEvents::Register<MinigameResultPopup>("AnimateScoreOnBetApply", &MinigameResultPopup::AnimateScoreOnBetApply);
        Engine::AnimationEvents::Register<MinigameResultPopup>("AnimateScoreOnComboApply", &MinigameResultPopup::AnimateScoreOnComboApply);
        Engine::AnimationEvents::Register<MinigameResultPopup>("AnimateScoreOnVipApply", &MinigameResultPopup::AnimateScoreOnVipApply);
        return true;
    }();
    (void)registered;
}

std::string MinigameResultPopup::LadderLabel(std::int32_t percent) {
    if (percent < 100) return "+" + std::to_string(percent) + "%";
    std::ostringstream factor;
    // Streamed because std::to_string would print six decimals: 150 gives 250 / 100.0 and "×2.5",
    // and 100 gives "×2" rather than "×2.000000".
    factor << static_cast<double>(percent + 100) / 100.0;
    return "×" + factor.str();
}

// Copies the part references and the kind. Context, results, subscriptions and the two animation
// flags start from their defaults, so a clone does not unsubscribe with the ids of its original;
// OnEnable fetches its own.
MinigameResultPopup::MinigameResultPopup(const MinigameResultPopup& other)
    : WindowBaseView(other),
      textCountBaseState(other.textCountBaseState),
      animator(other.animator),
      betTextFormat(other.betTextFormat),
      comboTextFormat(other.comboTextFormat),
      palysSinceTf(other.palysSinceTf),
      attackedUser(other.attackedUser),
      bonuses(other.bonuses),
      diamondButton(other.diamondButton),
      watchButton(other.watchButton),
      diamondPrice(other.diamondPrice),
      kind(other.kind) {
    RegisterEvents();
}

void MinigameResultPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    // The copied references still point at the original's parts until they are mapped. A new
    // reference field needs a line here and in the copy constructor, or the clone would drive the
    // original's widget.
    textCountBaseState = map.Map(textCountBaseState);
    animator = map.Map(animator);
    betTextFormat = map.Map(betTextFormat);
    comboTextFormat = map.Map(comboTextFormat);
    palysSinceTf = map.Map(palysSinceTf);
    attackedUser = map.Map(attackedUser);
    for (auto& label : bonuses) label = map.Map(label);
    diamondButton = map.Map(diamondButton);
    watchButton = map.Map(watchButton);
    diamondPrice = map.Map(diamondPrice);
}

// Gives the defaults (bet 1, factor 1, empty ladder) when the context or the controller is
// missing, so callers can compute with the result unchecked. The target can be null and needs a
// test.
MinigameResultValues MinigameResultPopup::Values() const {
    MinigameResultValues values;
    if (results == nullptr) return values;
    if (kind == MinigameKind::Attack) {
        const ActionAttack* attack = results->AttackControllerOrNull();
        if (attack == nullptr) return values;
        // Filled by position, so the order must follow the fields of MinigameResultValues.
        // Neighbours such as bet and chain factor, or reward and base reward, share a type, and a
        // swap would still compile.
        values = {attack->Target,          attack->Bet,           attack->ChainFactor(), attack->BonusIndex,
                  attack->Bonuses,         attack->HasNextAdvBonus, attack->AdvSkipCost(), attack->Reward.Num(),
                  attack->BaseRewardBase(), attack->UsedPremium(), attack->Active,        attack->RequestGuard(),
                  attack->AspectOrNull() != nullptr, attack->LocationId()};
    } else {
        const ActionRaid* raid = results->RaidControllerOrNull();
        if (raid == nullptr) return values;
        values = {raid->TargetOrNull,      raid->Bet(),            raid->ChainFactor(), raid->BonusIndex(),
                  raid->Bonuses,           raid->HasNextAdvBonus(), raid->AdvSkipCost(), raid->BaseRewardCount(),
                  raid->BaseRewardBase(),  raid->UsedPremium(),     raid->Active(),      raid->RequestGuard(),
                  raid->AspectOrNull() != nullptr,  raid->LocationId()};
    }
    return values;
}

void MinigameResultPopup::SetBool(const char* name, bool value) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool(name, value);
}

void MinigameResultPopup::Animate(std::int64_t to) {
    if (auto* counter = textCountBaseState.Get()) counter->UpdateValue(to, -1);
}

void MinigameResultPopup::OnEnable() {
    WindowBaseView::OnEnable();
    context = InstalledBuildScreenContextOrNull();
    results = InstalledMinigameResultContextOrNull();
    if (results == nullptr) return;
    if (kind == MinigameKind::Attack) {
        if (ActionAttack* attack = results->AttackControllerOrNull()) refresh = &attack->Changed;
    } else if (ActionRaid* raid = results->RaidControllerOrNull()) {
        refresh = &raid->EvUpdated;
    }
    if (refresh != nullptr) refreshId = refresh->Subscribe([this] { UpdateOfferState(); });
    if (Features::IPremiumMode* premium = results->PremiumStateOrNull()) {
        premiumId = premium->EvChanged().Subscribe([this] { UpdateVipState(); });
    }
}

void MinigameResultPopup::OnDisable() {
    if (refresh != nullptr) refresh->Unsubscribe(refreshId);
    refresh = nullptr;
    if (Features::IPremiumMode* premium = results != nullptr ? results->PremiumStateOrNull() : nullptr) {
        premium->EvChanged().Unsubscribe(premiumId);
    }
    WindowBaseView::OnDisable();
}

void MinigameResultPopup::Start() {
    WindowBaseView::Start();
    const MinigameResultValues values = Values();
    if (auto* text = betTextFormat.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", values.bet, kFactorDigits));
    if (auto* text = comboTextFormat.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", values.chainFactor, kFactorDigits));
    }
    if (auto* user = attackedUser.Get()) user->ShowUser(values.target ? values.target->Id() : 0);
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    if (auto* text = palysSinceTf.Get(); text != nullptr && values.target && locations != nullptr) {
        text->SetFormatItem(Framework::TextFormatItem::FromTextId("name", locations->GetLocationLocalizationId(values.locationId)));
    }
    const auto steps = static_cast<std::int32_t>(values.ladder.size());
    // Opened with the ladder already finished, the window shows the complete button without the
    // delay used in UpdateOfferState. An empty ladder counts as finished too, since 0 >= 0.
    SetBool("CompleteButtonShow", values.ladderIndex >= steps);
    if (values.ladder.size() != bonuses.size()) {
        Engine::Log::ErrorF("[{0}] [UpdateState] Unexpected amount of bonuses. Expected: {1}. Actual: {2}.",
                            kind == MinigameKind::Attack ? "AttackResultPopup" : "RaidResultPopup", bonuses.size(), steps);
    }
    // The shorter list sets the limit, so a mismatch does not read past the end: with 4 steps and
    // 3 labels, the fourth step has no label.
    for (std::size_t i = 0; i < std::min(values.ladder.size(), bonuses.size()); ++i) {
        if (auto* label = bonuses[i].Get()) label->SetFormatItem(Framework::TextFormatItem::FromRawText("text", LadderLabel(values.ladder[i])));
    }
    UpdateOfferState();
    StartRoutine(OpeningAnimation(Engine::Ref<MinigameResultPopup>(this)));
}

bool MinigameResultPopup::VipAdvertBonus() const {
    Features::IPremiumMode* premium = results != nullptr ? results->PremiumStateOrNull() : nullptr;
    return premium != nullptr && premium->AdvertBonusActive();
}

// Static and holding a Ref, because the window may be destroyed while the coroutine is suspended.
// The raw pointer is used just up to the first co_await; after a wait the Ref is tested again
// before use.
Engine::Routine MinigameResultPopup::OpeningAnimation(Engine::Ref<MinigameResultPopup> self) {
    MinigameResultPopup* window = self.Get();
    if (window == nullptr) co_return;
    const MinigameResultValues v = window->Values();
    // With premium, index 1 still counts as a first showing; without it, the index must be 0. So
    // at index 1 a premium player gets the animation, and another goes straight to the final state
    // below.
    const bool firstShowing = (v.usedPremium && v.ladderIndex < 2) || (!v.usedPremium && v.ladderIndex <= 0);
    if (!firstShowing) {
        if (auto* counter = window->textCountBaseState.Get()) counter->SetValue(v.baseReward);
        window->closeButtonBlocked = false;
        window->SetBool("ShowOffer", window->CanShowOffer());
        window->SetBool("TapButtonVisibility", true);
        window->UpdateVipState();
        window->UpdateOfferState();
        co_return;
    }
    window->closeButtonBlocked = true;
    window->SetBool("BetVisibility", v.bet > 1);
    window->SetBool("ComboVisibility", v.chainFactor > 1);
    window->animationActive = true;
    const std::int64_t product = static_cast<std::int64_t>(v.bet) * v.chainFactor;
    // Starts from the reward before both factors. With a base reward of 6000, bet 3 and chain
    // factor 2 it counts to 6000 / 6 = 1000; AnimateScoreOnBetApply then gives 3000 and
    // AnimateScoreOnComboApply 6000. A zero factor gives 0 instead of a division by zero.
    window->Animate(product != 0 ? v.baseReward / product : 0);
    // Named first: GCC 12 destroys a temporary inside co_await twice.
    const auto counting = [self] {
        const MinigameResultPopup* shown = self.Get();
        const Util::Components::TweenCounter* counter = shown != nullptr ? shown->textCountBaseState.Get() : nullptr;
        return counter != nullptr && counter->IsAnimating();
    };
    auto counted = Engine::WaitWhile(counting);
    co_await counted;
    if (!self) co_return;
    // The window's animator runs the counter's steps from these states.
    bool combo = v.chainFactor > 1;
    // The bet is applied first and the chain factor second, with a step for each. When the bet is
    // 1, the chain step is played here and `combo` is cleared, so the block below does not wait a
    // second time.
    if (v.bet >= 2) {
        self->SetBool("BetApplying", true);
        co_await Engine::WaitForSeconds(kStepSeconds);
    } else if (combo) {
        self->SetBool("ComboPlay", true);
        co_await Engine::WaitForSeconds(kStepSeconds);
        combo = false;
    }
    if (!self) co_return;
    if (combo) {
        self->SetBool("ComboPlay", true);
        co_await Engine::WaitForSeconds(kStepSeconds);
        if (!self) co_return;
    }
    // The offer appears before the VIP step, but closing stays refused until the flags are
    // released at the end.
    if (self->CanShowOffer()) {
        self->SetBool("ShowOffer", true);
        self->SetBool("TapButtonVisibility", true);
    }
    if (self->VipAdvertBonus()) {
        self->SetBool("VipState", true);
        co_await Engine::WaitForSeconds(kStepSeconds);
        if (!self) co_return;
    }
    self->closeButtonBlocked = false;
    self->animationActive = false;
    self->SetBool("TapButtonVisibility", true);
}

bool MinigameResultPopup::CanShowOffer() const {
    Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr;
    return hints == nullptr || !hints->CheckHintActive(kNoAds);
}

void MinigameResultPopup::UpdateOfferState() {
    // Controller changes arriving during the opening animation are dropped, so they do not send
    // the counter to the final reward in the middle of its steps. A raid window that has accepted
    // a close press ignores them as well.
    if (animationActive || closeButtonBlocked) return;
    const MinigameResultValues values = Values();
    const auto steps = static_cast<std::int32_t>(values.ladder.size());
    if (Engine::Animator* anim = animator.Get()) anim->SetInteger("bonusIndex", std::min(values.ladderIndex, steps));
    SetBool("OfferAccepted", values.ladderIndex > 0);
    Animate(values.reward);
    if (values.ladderIndex < steps) {
        if (!values.nextAdvert) {
            if (Engine::Button* watch = watchButton.Get()) watch->SetInteractable(false);
        }
        SetBool("CanUseFactorTool", !values.skipCost.IsEmpty());
        SetBool("HasNextAdvBonus", values.nextAdvert);
    } else {
        // The Ref is passed as a parameter, not captured: the lambda object is destroyed at the
        // end of the statement, while the coroutine resumes 1.5 seconds later. By then the window
        // may be gone too, hence the test.
        StartRoutine([](Engine::Ref<MinigameResultPopup> self) -> Engine::Routine {
            co_await Engine::WaitForSeconds(kCompleteDelaySeconds);
            if (MinigameResultPopup* window = self.Get()) window->SetBool("CompleteButtonShow", true);
        }(Engine::Ref<MinigameResultPopup>(this)));
    }
    if (auto* price = diamondPrice.Get()) {
        price->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(values.skipCost, std::nullopt));
    }
    if (Engine::GameObject* tool = diamondButton.Get()) tool->SetActive(!values.skipCost.IsEmpty());
}

void MinigameResultPopup::UpdateVipState() {
    // During the opening animation the change is left to OpeningAnimation, which reads the VIP
    // bonus when its turn comes. Setting the bool early would let the animator go from "Counting"
    // straight to "Vip", past the bet and combo steps.
    if (!animationActive) SetBool("VipState", VipAdvertBonus());
}

void MinigameResultPopup::AnimateTextOnFirstScreen() { Animate(Values().reward); }

void MinigameResultPopup::AnimateScoreOnBetApply() {
    const MinigameResultValues values = Values();
    // The bet is applied and the chain factor not yet: 6000 / 2 = 3000 for the example in
    // OpeningAnimation.
    Animate(values.chainFactor != 0 ? values.baseReward / values.chainFactor : 0);
}

void MinigameResultPopup::AnimateScoreOnComboApply() { Animate(Values().baseReward); }

void MinigameResultPopup::AnimateScoreOnVipApply() {
    if (VipAdvertBonus()) Animate(Values().reward);
}

void MinigameResultPopup::OnCloseClick() {
    const MinigameResultValues values = Values();
    if (values.requestGuard || closeButtonBlocked) return;
    // Set first, so a second press on the raid window is refused, also while the VIP offer is
    // open. The attack window relies on the check in its HideAndDestroy instead.
    if (kind == MinigameKind::Raid) closeButtonBlocked = true;
    Features::IPremiumMode* premium = results != nullptr ? results->PremiumStateOrNull() : nullptr;
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    const bool vipOff = premium == nullptr || !premium->IsEnabled();
    if (vipOff && counters != nullptr && counters->GetValue(CounterID::NumVipOfferFromMinigames) == 0 && values.ladderIndex > 0 &&
        results != nullptr) {
        // Counted before the offer opens, so while the count stays above zero another press on the
        // attack window closes it instead of offering again.
        counters->Increment(CounterID::NumVipOfferFromMinigames, 1);
        const Engine::Ref<MinigameResultPopup> self(this);
        results->ShowVipOffer([self] {
            if (MinigameResultPopup* window = self.Get()) window->HideAndDestroy();
        });
        return;
    }
    HideAndDestroy();
}

void MinigameResultPopup::OnToolClick() {
    const MinigameResultValues values = Values();
    if (!values.active || values.requestGuard || values.skipCost.IsEmpty() || results == nullptr) return;
    if (kind == MinigameKind::Attack) {
        if (ActionAttack* attack = results->AttackControllerOrNull()) attack->BuySkipAds();
    } else if (ActionRaid* raid = results->RaidControllerOrNull()) {
        raid->BuySkipAds();
    }
}

void MinigameResultPopup::OnShowAdv() {
    const MinigameResultValues values = Values();
    Ads::RewardedVideo* video = results != nullptr ? results->RewardedVideoOrNull() : nullptr;
    if (!values.nextAdvert || values.requestGuard || video == nullptr) return;
    // The callback captures the context and the kind instead of the window, which may be gone when
    // the video ends. The controller is looked up again at that moment, and a video not watched to
    // the end changes nothing there.
    IMinigameResultContext* installed = results;
    const MinigameKind shown = kind;
    video->ShowRewardedVideo(kind == MinigameKind::Attack ? Ads::RewardVideoPlacement::AttackResult : Ads::RewardVideoPlacement::RaidResult,
                             [installed, shown](bool watched) {
                                 if (shown == MinigameKind::Attack) {
                                     if (ActionAttack* attack = installed->AttackControllerOrNull()) attack->ConfirmAdvWasShown(watched);
                                 } else if (ActionRaid* raid = installed->RaidControllerOrNull()) {
                                     raid->ConfirmAdvWasShown(watched);
                                 }
                             });
}

void MinigameResultPopup::OnHided() {
    WindowBaseView::OnHided();
    if (results == nullptr) return;
    if (kind == MinigameKind::Attack) {
        if (ActionAttack* attack = results->AttackControllerOrNull(); attack != nullptr && attack->AspectOrNull() != nullptr) {
            attack->CollectReward();
        }
    } else if (ActionRaid* raid = results->RaidControllerOrNull(); raid != nullptr && raid->AspectOrNull() != nullptr) {
        raid->CollectReward();
    }
    if (context != nullptr) context->NavigateBack();
    results->TriggerInterstitial(kind == MinigameKind::Attack ? Ads::InterstitialPlacement::Attack : Ads::InterstitialPlacement::Raid);
}

void AttackResultPopup::HideAndDestroy() {
    // The VIP offer's callback can ask for the close after another press has already started it;
    // the check lets that later request pass without effect.
    if (!IsDestroyRequested() && !GetGameObject().IsDestroyRequested()) MinigameResultPopup::HideAndDestroy();
}

RaidResultPopup::RaidResultPopup(const RaidResultPopup& other) : MinigameResultPopup(other), textTitle(other.textTitle) {}

void RaidResultPopup::OnCloned(const Engine::CloneMap& map) {
    MinigameResultPopup::OnCloned(map);
    textTitle = map.Map(textTitle);
}

// MinigameResultValues does not carry whether the raid was perfect, so ShowRaidResultPopup passes
// it in here once the window exists.
void RaidResultPopup::Init(bool perfectRaid) {
    if (auto* title = textTitle.Get()) {
        title->SetFormatItem(Framework::TextFormatItem::FromTextId("text", perfectRaid ? TITLE_PERFECT : TITLE_NORMAL));
    }
}

}  // namespace Varko::Locations
