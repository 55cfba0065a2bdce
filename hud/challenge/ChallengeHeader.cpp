/*
 * Shows one challenge's tokens and reward score and announces a reward that becomes claimable.
 * Record changes reach OnDataChanged through the actor register, and SyncViewWithServerAnimated
 * then counts both displays towards the stored values. When the reward bar finishes a count,
 * OnAnimateComplete syncs once more and queues the announcement if hasRewardsToClaimPrev says it
 * is still due. FastPaint sets the displays without counting on each enable and takes the claim
 * state found then as the starting point.
 */
#include "hud/challenge/ChallengeHeader.h"

#include <typeindex>
#include <typeinfo>

#include "core/actions/ActionQueue.h"
#include "core/features/IChallenges.h"
#include "core/modules/IActors.h"
#include "core/modules/IRequire.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "hud/HudViewContext.h"
#include "hud/bars/CoinsCounter.h"
#include "hud/challenge/RewardsChallengeBar.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/WidgetContext.h"

namespace Varko::Hud {

namespace {

using LocationObserver = Framework::IDataObserver<Features::ChallengeId, Features::ChallengeLocationRecord>;
using RewardObserver = Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord>;

}  // namespace

// The copy starts unregistered and without a listener id, so it registers itself when enabled and
// removes only what it added.
ChallengeHeader::ChallengeHeader(const ChallengeHeader& other)
    : Framework::GameBehaviour(other),
      Features::IChallengeTokenCounter(other),
      newCheckpointTemplate(other.newCheckpointTemplate),
      rewardsBar(other.rewardsBar),
      tokensCounter(other.tokensCounter),
      backAnim(other.backAnim) {}

// newCheckpointTemplate is a string, not a scene reference, so the copied value needs no mapping.
void ChallengeHeader::OnCloned(const Engine::CloneMap& map) {
    rewardsBar = map.Map(rewardsBar);
    tokensCounter = map.Map(tokensCounter);
    backAnim = map.Map(backAnim);
}

std::vector<Framework::ActorDeclaration> ChallengeHeader::ActorDecl() {
    // Each pointer is cast to the observer base its type key names. The two bases are separate
    // parts of this object, so a pointer to one must not be handed over under the key of the
    // other.
    return {{std::type_index(typeid(LocationObserver)), static_cast<LocationObserver*>(this)},
            {std::type_index(typeid(RewardObserver)), static_cast<RewardObserver*>(this)}};
}

void ChallengeHeader::Awake() {
    if (auto* modules = dynamic_cast<Framework::IRequire*>(ContextOrNull())) {
        actors = modules->RequireOptional<Framework::IActors>();
        challenges = modules->RequireOptional<Features::IChallenges>();
    }
    if (actors == nullptr || challenges == nullptr) Engine::Log::Error("[ChallengeHeader] [Awake] no challenge module");
    if (IHudViewContext* context = HudContextOrNull()) actionQueue = context->ActionQueueOrNull();
    bars.SetEffects(Framework::Widgets::EffectSystemOrNull());
    // The challenge is chosen once, here; navigating elsewhere later does not change which one
    // this header follows.
    if (challenges != nullptr) challengeId = challenges->LastNavigatedTo();
}

void ChallengeHeader::OnEnable() {
    Engine::Log::Info("[ChallengeHeader] [OnEnable]");
    if (RewardsChallengeBar* bar = rewardsBar.Get()) {
        // The Ref lets a completion that arrives after the header is gone end without touching it.
        animCompleteId = bar->evAnimComplete.AddListener([self = Engine::Ref<ChallengeHeader>(this)] {
            if (ChallengeHeader* header = self.Get()) header->OnAnimateComplete();
        });
    }
    // The second handler is empty: this header ignores counter requests from the effect hub, and
    // token wins come in through AddCountAnimated instead.
    bars.Subscribe([this] {
        if (SyncAllowed()) SyncViewWithServerAnimated();
    }, {});
    // The flag pairs each registration with one removal in OnDisable, and keeps OnDisable from
    // removing a header that was never registered.
    if (actors != nullptr && !registered) {
        actors->RegisterActors(*this);
        registered = true;
    }
    FastPaint();
}

void ChallengeHeader::OnDisable() {
    Engine::Log::Info("[ChallengeHeader] [OnDisable]");
    if (RewardsChallengeBar* bar = rewardsBar.Get()) bar->evAnimComplete.RemoveListener(animCompleteId);
    animCompleteId = 0;
    bars.Unsubscribe();
    if (actors != nullptr && registered) actors->UnregisterActors(*this);
    registered = false;
}

void ChallengeHeader::OnDestroy() { bars.Unsubscribe(); }

bool ChallengeHeader::SyncAllowed() const {
    const RewardsChallengeBar* bar = rewardsBar.Get();
    // Only the reward bar's count is passed on; without a bar the header counts as not animating.
    return bars.Allowed(bar != nullptr && bar->IsAnimating());
}

bool ChallengeHeader::RewardClaimable() const {
    return challenges != nullptr && challenges->RewardsAvailableToClaim(challengeId);
}

// A claimable reward decides at once. Otherwise the challenge must have ended and its reward must
// have no battle pass, so an ended challenge with one stays off.
bool ChallengeHeader::ShowHeaderAnimatedCondition() const {
    if (challenges == nullptr) return false;
    if (RewardClaimable()) return true;
    Features::ChallengeInfo info;
    Features::ChallengeRewardInfo reward;
    challenges->ChallengeInfo(challengeId, info);
    challenges->RewardInfo(challengeId, reward);
    return info.Status() == Features::ChallengeStatus::Ended && !reward.BattlePass;
}

void ChallengeHeader::ResetTotalCount() {
    RewardsChallengeBar* bar = rewardsBar.Get();
    Features::ChallengeRewardInfo reward;
    if (bar == nullptr || challenges == nullptr || !challenges->RewardInfo(challengeId, reward)) return;
    // While a reward waits to be claimed, the bar shows the stage that led to it. With StartScore
    // 100 and NextScore 250 it gets 0 and 100; once nothing is claimable it gets 100 and 250.
    if (RewardClaimable()) {
        bar->SetTotalCount(0, reward.StartScore);
    } else {
        bar->SetTotalCount(reward.StartScore, reward.NextScore);
    }
}

void ChallengeHeader::UpdateAnimations() {
    if (Engine::Animator* animator = backAnim.Get()) animator->SetBool("Active", ShowHeaderAnimatedCondition());
}

bool ChallengeHeader::Records(Features::ChallengeLocationInfo& location, Features::ChallengeRewardInfo& reward) const {
    return challenges != nullptr && challenges->LocationInfo(challengeId, location) && challenges->RewardInfo(challengeId, reward);
}

void ChallengeHeader::FastPaint() {
    Features::ChallengeLocationInfo location;
    Features::ChallengeRewardInfo reward;
    if (!Records(location, reward)) return;
    // The bar's range goes in before its score, so the score is set against the stage it belongs
    // to.
    ResetTotalCount();
    if (CoinsCounter* tokens = tokensCounter.Get()) tokens->SetCount(location.Tokens);
    if (RewardsChallengeBar* bar = rewardsBar.Get()) bar->SetCount(reward.Score);
    UpdateAnimations();
    // A reward already claimable at this point is marked as announced, so it stays quiet when the
    // next count ends.
    hasRewardsToClaimPrev = RewardClaimable();
}

void ChallengeHeader::SyncViewWithServerAnimated() {
    Features::ChallengeLocationInfo location;
    Features::ChallengeRewardInfo reward;
    if (!Records(location, reward)) return;
    ResetTotalCount();
    // The comparison is with the target of a count: if AddCountAnimated has already sent the
    // counter to the record's value, no second count starts.
    if (CoinsCounter* tokens = tokensCounter.Get(); tokens != nullptr && tokens->NewCount() != location.Tokens) {
        tokens->AnimateCount(location.Tokens, -1);
    }
    if (RewardsChallengeBar* bar = rewardsBar.Get(); bar != nullptr && bar->NewCount() != reward.Score) {
        bar->AnimateCount(reward.Score, -1);
    }
    UpdateAnimations();
}

void ChallengeHeader::OnDataChanged(const Features::ChallengeId& id, const Features::ChallengeLocationRecord& info,
                                    const Features::ChallengeLocationRecord& prevOrDefault) {
    if (id != challengeId || !SyncAllowed()) return;
    // The null checks come before the token comparison because it dereferences both records. A
    // change that leaves the tokens the same, such as 40 to 40, starts no sync.
    if (prevOrDefault == nullptr || info == nullptr || prevOrDefault->Tokens != info->Tokens) SyncViewWithServerAnimated();
}

void ChallengeHeader::OnDataChanged(const Features::ChallengeId& id, const Features::ChallengeRewardRecord&,
                                    const Features::ChallengeRewardRecord&) {
    // Arms the next announcement once nothing is claimable any more. RewardClaimable asks about
    // the shown challenge whichever id changed, and this runs even while the sync is held, so a
    // claim made during a count is not missed.
    if (!RewardClaimable()) hasRewardsToClaimPrev = false;
    if (id == challengeId && SyncAllowed()) SyncViewWithServerAnimated();
}

void ChallengeHeader::OnAnimateComplete() {
    const bool allowed = SyncAllowed();
    Engine::Log::InfoF("[ChallengeHeader][OnAnimateComplete] SyncAllowed {0}", allowed ? "True" : "False");
    // This sync may start another count, whose end calls this method again; the flag below keeps
    // that second pass from announcing the same reward twice.
    if (allowed) SyncViewWithServerAnimated();
    UpdateAnimations();
    if (hasRewardsToClaimPrev || !RewardClaimable()) return;
    // Set before the checks that can still return, so a reward passed over because the header is
    // disabled or has no queue is not announced later.
    hasRewardsToClaimPrev = true;
    if (!IsActiveAndEnabled() || actionQueue == nullptr) return;
    // The action may run long after this call, so it holds a Ref and drops the announcement if the
    // header is gone by then.
    actionQueue->Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES,
                         [self = Engine::Ref<ChallengeHeader>(this)] {
                             if (ChallengeHeader* header = self.Get()) header->ShowCheckpoint();
                         });
}

void ChallengeHeader::ShowCheckpoint() {
    if (!newCheckpointTemplate.empty()) Engine::Templates::Instantiate(newCheckpointTemplate, &GetGameObject());
    if (Engine::Animator* animator = backAnim.Get()) animator->SetTrigger("Checkpoint");
}

void ChallengeHeader::AddCountAnimated(std::int32_t tokensToAdd, float animTime) {
    const RewardsChallengeBar* bar = rewardsBar.Get();
    Engine::Log::InfoF("[ChallengeHeader][AddCountAnimated] total {0} + {1}", bar != nullptr ? bar->NewCount() : 0,
                       tokensToAdd);
    // Adds to the target, so wins in quick succession stack: with a target of 40, adding 5 and
    // then 3 counts to 48.
    if (CoinsCounter* tokens = tokensCounter.Get()) tokens->AnimateCount(tokens->NewCount() + tokensToAdd, animTime);
}

void ChallengeHeader::OnClick() {
    Engine::Log::Info("[ChallengeHeader] [OnClick]");
    if (actionQueue == nullptr || challenges == nullptr) return;
    // The action captures the module and the id instead of the header, so it does not depend on
    // the header still existing. The HUD context is looked up when the action runs, and without
    // one nothing opens.
    actionQueue->Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS,
                         [challenges = challenges, id = challengeId] {
                             if (IHudViewContext* context = HudContextOrNull()) context->ShowChallengeRewardPopup(*challenges, id);
                         });
}

}  // namespace Varko::Hud
