/*
 * Keeps the HUD bar in step with the jackpot the controller reports as nearest. `Awake` finds the
 * controller and the effect hub, `OnEnable` subscribes to both and paints the bar, and from then
 * on `ServerSync` brings range, count, timer and animator flags in line with the controller.
 * Server updates are ignored while the hub blocks the bars or the fill is counting; the unblock
 * event and the end of a count read the controller afresh, so an ignored update is caught up then.
 * The stage kept in `prevRouletteIndex` decides when a checkpoint plays.
 */
#include "slot/jackpot/views/JackpotHeader.h"

#include "assets/animation/AnimatorExtensions.h"
#include "assets/config/ConfigManager.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/text/TimerFormat.h"
#include "core/actions/ActionQueue.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/jackpot/JackpotAspect.h"
#include "slot/jackpot/JackpotRoulette.h"
#include "slot/jackpot/JackpotTypes.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/jackpot/views/JackpotBarRoulette.h"
#include "slot/jackpot/views/JackpotPopUps.h"
#include "slot/jackpot/views/JackpotViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Jackpot {

// Copies only what is set on the template. Controller, hub, subscription ids and the listening
// flag start at their defaults, so a clone does not unsubscribe with its source's ids.
JackpotHeader::JackpotHeader(const JackpotHeader& other)
    : Framework::GameBehaviour(other),
      newCheckpointTemplate(other.newCheckpointTemplate),
      totalCountTicker(other.totalCountTicker),
      backAnim(other.backAnim),
      timer(other.timer),
      playJpText(other.playJpText) {}

// The copied references still name the source's objects until they are mapped here; the checkpoint
// template is a path and needs no mapping.
void JackpotHeader::OnCloned(const Engine::CloneMap& map) {
    totalCountTicker = map.Map(totalCountTicker);
    backAnim = map.Map(backAnim);
    timer = map.Map(timer);
    playJpText = map.Map(playJpText);
}

void JackpotHeader::Awake() {
    IJackpotViewContext* context = JackpotContextOrNull();
    controller = context != nullptr ? context->JackpotControllerOrNull() : nullptr;
    effects = Framework::Widgets::EffectSystemOrNull();
    stylesConfig = JackpotStylesOrNull();
    if (JackpotBarRoulette* fill = totalCountTicker.Get()) {
        // The fill's listeners cannot be removed one by one: this one answers only while enabled.
        fill->evAnimComplete.AddListener([self = Engine::Ref<JackpotHeader>(this)] {
            if (JackpotHeader* bar = self.Get(); bar != nullptr && bar->listening) bar->OnAnimateComplete();
        });
    }
}

// Takes the stage already reached as the baseline, so that only a later rise plays a checkpoint.
void JackpotHeader::Start() {
    if (const JackpotAspect* nearest = controller != nullptr ? controller->NearestJackpotOrNull() : nullptr) {
        prevJackpotType = nearest->JackpotType();
        prevRouletteIndex = nearest->RouletteIndex();
    }
}

void JackpotHeader::OnEnable() {
    Engine::Log::Info("[JackpotHeader] [OnEnable] " + GetGameObject().Name());
    listening = true;
    if (controller != nullptr) updateId = controller->evUpdate.Subscribe([this](JackpotAspect& jp) { OnServerUpdate(jp); });
    if (effects != nullptr) {
        unblockId = effects->evBarUnblock().Subscribe([this] { OnBarUnblock(); });
        counterId = effects->evSetCounter().Subscribe(
            [this](BrisenKovald::Enums::ItemType item, std::int64_t count, float time) { OnAnimateValue(item, count, time); });
    }
    // Range first, then the count that is drawn within it.
    ResetTotalCount();
    if (JackpotBarRoulette* fill = totalCountTicker.Get()) fill->SetCount(controller != nullptr ? controller->NearestJackpotGold() : 0);
    SyncActiveState();
    // Once the animator has shown the flags just set (it keeps them over its own re-enable),
    // what the player meets is logged.
    StartRoutine([](JackpotHeader* self) -> Engine::Routine {
        // The bar comes in as a parameter, which the coroutine keeps in its own frame. A capture
        // would live in the temporary lambda and be gone after the first suspension.
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        const Framework::TextFormatEntity* cta = self->playJpText.Get();
        const bool seen = cta != nullptr && cta->GetGameObject().ActiveInHierarchy() &&
                          Engine::CanvasGroup::EffectiveAlpha(cta->GetGameObject()) > 0.0F;
        Engine::Log::InfoF("[JackpotHeader] [OnEnable] {0}: call to play {1}", self->GetGameObject().Name(), seen ? "seen" : "hidden");
    }(this));
}

void JackpotHeader::OnDisable() {
    Engine::Log::Info("[JackpotHeader] [OnDisable] " + GetGameObject().Name());
    listening = false;
    Unsubscribe();
}

void JackpotHeader::OnDestroy() { Unsubscribe(); }

// Runs from both `OnDisable` and `OnDestroy`. Id 0 stands for no subscription, and clearing the
// ids makes a second call do nothing.
void JackpotHeader::Unsubscribe() {
    if (controller != nullptr && updateId != 0) controller->evUpdate.Unsubscribe(updateId);
    if (effects != nullptr) {
        if (unblockId != 0) effects->evBarUnblock().Unsubscribe(unblockId);
        if (counterId != 0) effects->evSetCounter().Unsubscribe(counterId);
    }
    updateId = unblockId = counterId = 0;
}

// A missing hub or fill does not hold the sync back.
bool JackpotHeader::SyncAllowed() const {
    const JackpotBarRoulette* fill = totalCountTicker.Get();
    return (effects == nullptr || !effects->BarUpdateBlocked()) && (fill == nullptr || !fill->IsAnimating());
}

// Sets the limits the fill runs between. With stage limits 500 and 1200 and the jackpot at the
// first of them, the range is 500 to 1200; at the last stage there is no next one and it becomes
// 1200 to 1201. Without a jackpot it is 0 to 1, so the range is not empty.
void JackpotHeader::ResetTotalCount() {
    std::int32_t from = 0;
    std::int32_t to = 1;
    if (const JackpotAspect* jp = controller != nullptr ? controller->NearestJackpotOrNull() : nullptr) {
        const JackpotRoulette* current = controller->GetJackpotRoulette(jp->JackpotType(), jp->RouletteIndex());
        const JackpotRoulette* next = controller->GetJackpotRoulette(jp->JackpotType(), jp->RouletteIndex() + 1);
        from = current != nullptr ? current->Limit : 0;
        to = next != nullptr ? next->Limit : from + 1;
    }
    if (JackpotBarRoulette* fill = totalCountTicker.Get()) fill->SetTotalCount(from, to);
}

// Refreshes timer, flags and text but not the count, so it may run while the bar is blocked or
// counting.
void JackpotHeader::SyncActiveState() {
    const JackpotAspect* jp = controller != nullptr ? controller->NearestJackpotOrNull() : nullptr;
    Engine::Animator* animator = backAnim.Get();
    // Asks for any active jackpot, which need not be the nearest one shown by the timer.
    const bool canRoll = controller != nullptr && controller->NearestActiveJackpotOrNull() != nullptr;
    Engine::Log::InfoF("[JackpotHeader][SyncActiveState] activeCurrent = {0}  CanRoll={1}",
                       animator != nullptr && animator->GetBool("Active") ? "True" : "False", canRoll ? "True" : "False");
    // Without a jackpot the timer, flags and text stay as they were last set.
    if (jp == nullptr) return;
    if (auto* line = timer.Get()) line->SetFormatItem(Framework::TextFormatItem::FromTimer("text", jp->TimerId(), Util::TimerFormat::DDHHMMSS));
    if (animator != nullptr) {
        animator->SetBool("Active", canRoll);
        animator->SetBool("IsSoon", controller->IsSoon(jp));
    }
    const JackpotStyleDesc* style = stylesConfig ? stylesConfig->FindStyleOrNull(jp->VisualStyle()) : nullptr;
    if (auto* cta = playJpText.Get(); cta != nullptr && style != nullptr) {
        cta->SetFormatItem(Framework::TextFormatItem::FromTextId("text", style->ctaId));
    }
}

void JackpotHeader::ServerSync() {
    currentPainted = controller != nullptr ? controller->NearestJackpotOrNull() : nullptr;
    const std::int32_t gold = currentPainted != nullptr ? currentPainted->GoldBars() : 0;
    Engine::Log::InfoF("[JackpotHeader][ServerSync] gold={0}", gold);
    ResetTotalCount();
    // Starts a count only when the gold differs from the fill's count, so a sync at the end of a
    // count that already reached the right value does not start another.
    if (JackpotBarRoulette* fill = totalCountTicker.Get(); fill != nullptr && fill->NewCount() != gold) fill->AnimateCount(gold, -1);
    SyncActiveState();
}

void JackpotHeader::OnServerUpdate(JackpotAspect& jackpot) {
    if (!SyncAllowed() || controller == nullptr) return;
    const JackpotAspect* nearest = controller->NearestJackpotOrNull();
    // An update of another jackpot matters too when it changes which one is nearest, hence the
    // comparison with the one painted last.
    if (&jackpot == nearest || nearest != currentPainted) ServerSync();
}

void JackpotHeader::OnBarUnblock() {
    // The fill may still be counting when the hub unblocks; the sync is then left to the end of
    // that count.
    if (SyncAllowed()) ServerSync();
}

// Moves the bar ahead of the server's figure: at 300, a request for 25 counts up to 325. When the
// count ends, `ServerSync` settles any difference from the jackpot's real gold.
void JackpotHeader::OnAnimateValue(BrisenKovald::Enums::ItemType item, std::int64_t count, float animTime) {
    if (item != BrisenKovald::Enums::ItemType::goldbar) return;
    JackpotBarRoulette* fill = totalCountTicker.Get();
    if (fill == nullptr) return;
    Engine::Log::InfoF("[JackpotHeader][OnAnimateValue] total {0} + {1}", fill->NewCount(), count);
    fill->AnimateCount(fill->NewCount() + count, animTime);
}

void JackpotHeader::OnAnimateComplete() {
    const bool allowed = SyncAllowed();
    Engine::Log::InfoF("[JackpotHeader][OnAnimateComplete] SyncAllowed {0}", allowed ? "True" : "False");
    if (allowed) ServerSync();
    // Also runs when the sync was not allowed, so the flags stay current while the bar is blocked.
    SyncActiveState();
    TryAnimateCheckpoint(false);
}

void JackpotHeader::OnClick() {
    IJackpotViewContext* context = JackpotContextOrNull();
    Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr;
    if (queue == nullptr) return;
    queue->Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [] {
        // The queue may run this later, so the context and the factory are looked up again instead
        // of being captured.
        IJackpotViewContext* now = JackpotContextOrNull();
        if (Core::PopUpFactory* factory = now != nullptr ? now->PopUpFactoryOrNull() : nullptr) JackpotPopUps::ShowJackpotInfo(*factory);
    });
}

Engine::GameObject* JackpotHeader::TryAnimateCheckpoint(bool banditGold) {
    // Returns before the stage is recorded, so the rise is still there for the win effect's own
    // call with `banditGold` set.
    if (!banditGold && Engine::GameObject::FindWithTag(GOLDBAR_EFFECT_TAG) != nullptr) return nullptr;
    const JackpotAspect* jp = controller != nullptr ? controller->NearestJackpotOrNull() : nullptr;
    if (jp == nullptr || jp->JackpotType() != prevJackpotType || jp->RouletteIndex() <= prevRouletteIndex) return nullptr;
    // Recorded before anything plays, so further calls for the same rise do nothing. A jump from
    // stage 1 to 3 gives one checkpoint, for stage 3.
    prevRouletteIndex = jp->RouletteIndex();
    // The win effect gets its checkpoint at once and receives the object; the ordinary path queues
    // it and returns null.
    if (banditGold) {
        if (Engine::Animator* animator = backAnim.Get()) animator->SetTrigger("Checkpoint");
        return MakeCheckpoint(prevRouletteIndex);
    }
    IJackpotViewContext* context = JackpotContextOrNull();
    Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr;
    if (queue == nullptr) return nullptr;
    queue->Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES,
                   [self = Engine::Ref<JackpotHeader>(this), stage = prevRouletteIndex] {
                       // The bar may have gone while the action waited, so it is reached through
                       // the weak reference. The stage was captured by value, as
                       // `prevRouletteIndex` may have moved on.
                       JackpotHeader* bar = self.Get();
                       if (bar == nullptr || bar->backAnim.Get() == nullptr || bar->newCheckpointTemplate.empty()) return;
                       bar->backAnim.Get()->SetTrigger("Checkpoint");
                       (void)bar->MakeCheckpoint(stage);
                   });
    return nullptr;
}

Engine::GameObject* JackpotHeader::MakeCheckpoint(std::int32_t stage) const {
    // Callers must expect null, both for an empty path and for a template that yields no object.
    if (newCheckpointTemplate.empty()) return nullptr;
    Engine::GameObject* checkpoint = Engine::Templates::Instantiate(newCheckpointTemplate);
    if (checkpoint == nullptr) return nullptr;
    Engine::Log::InfoF("[JackpotHeader] [Checkpoint] stage {0}: {1}", stage, checkpoint->Name());
    if (auto* animation = checkpoint->GetComponent<Framework::Animation::AnimatorExtensions>()) {
        // Captures only the stage, as the checkpoint can outlive the bar.
        animation->OnSelfDestroy.Subscribe([stage] { Engine::Log::InfoF("[JackpotHeader] [Checkpoint] stage {0}: destroyed", stage); });
    }
    return checkpoint;
}

}  // namespace Varko::Jackpot
