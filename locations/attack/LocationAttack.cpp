/*
 * Runs the attack screen from set-up to leaving it. OnEnable looks up the contexts, then
 * OnAddedToStage builds the targets and rockets and subscribes to the attack controller and the
 * HUD. A tap goes through OnBuildingClick to the controller, whose answer returns by event to
 * OnAttackResult; PlayProcess then plays the zoom, the impact and the zoom back. It ends in either
 * the next rocket or the result window. `isAnimating` and `canComplete` hold back taps in the
 * meantime. Routines and tweens reach the screen through a Ref, because they can outlast it.
 */
#include "locations/attack/LocationAttack.h"

#include <algorithm>
#include <string>

#include "assets/animation/IAnimationComplete.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/IMinigameWinEffect.h"
#include "core/views/stage/StageUtil.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/AttackHud.h"
#include "locations/attack/AttackTarget.h"
#include "locations/attack/IAttackScreenContext.h"
#include "locations/attack/IMinigameResultContext.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/field/FieldController.h"
#include "locations/field/FieldItemPawnDesc.h"
#include "popups/context/GameLinks.h"
#include "services/audio/AudioController.h"
#include "services/friends/IUserInfoDirectory.h"
#include "services/screentime/GameTimeMetric.h"
#include "services/screentime/ScreenTimeManager.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::Locations {

using Core::CounterID;
using Framework::Inventory::TransformSpace;

namespace {
constexpr float kRocketLiftSeconds = 0.5F;
constexpr float kRocketLiftDelay = 0.3F;
// How far below the stage's bottom edge a new rocket starts before it is lifted into view.
constexpr float kNewRocketDrop = 100.0F;
constexpr const char* kUntagged = "Untagged";

// The templates are inactive, so the copy has to be switched on; the template itself is left as it
// was.
Engine::GameObject* Copy(const Engine::GameObject& original, Engine::GameObject& parent) {
    Engine::GameObject* copy = Engine::Object::Instantiate(original, &parent);
    copy->SetActive(true);
    return copy;
}

// Call this after the object has its final parent: the world point is converted into that parent's
// space, and a later change of parent would give the stored local position another meaning.
void SetWorldPosition(Engine::GameObject& object, Engine::Vector3 world) {
    Engine::GameObject* parent = object.Parent();
    object.GetTransform().localPosition = parent != nullptr ? TransformSpace::InverseTransformPoint(*parent, world) : world;
}

// Gives the first component that implements the interface, or null. ShowImpact takes null to mean
// there is no animation end to wait for.
Framework::Animation::IAnimationComplete* AnimationCompleteOf(Engine::GameObject& object) {
    for (Engine::Component* component : object.AllComponents()) {
        if (auto* complete = dynamic_cast<Framework::Animation::IAnimationComplete*>(component)) return complete;
    }
    return nullptr;
}

/// The far edge of a field `scaled` wide stays beyond the stage's half `half`.
float Cover(float position, float half, float scaled) {
    // Keeps `position` between half - scaled and scaled - half. With half 500 and scaled 1000 the
    // range is -500 to 500: at -700 the right edge would lie at 300, inside the stage, so -500 is
    // returned; at 200 both edges are outside and 200 is kept.
    if (half > position + scaled) return half - scaled;
    if (half > scaled - position) return scaled - half;
    return position;
}
}  // namespace

// Copies the template's settings and references only. Contexts, subscription ids, targets and
// rockets start at their defaults, so a clone never unsubscribes with ids that belong to the
// original. The references still point at the original's children until OnCloned has run.
LocationAttack::LocationAttack(const LocationAttack& other)
    : LocationMode(other),
      animatedScale(other.animatedScale),
      rocketBottomOffset(other.rocketBottomOffset),
      TimeoutZoomIn(other.TimeoutZoomIn),
      TimeoutZoomOut(other.TimeoutZoomOut),
      TimeoutShowhud(other.TimeoutShowhud),
      TimeForScaleObj(other.TimeForScaleObj),
      ShieldOffset(other.ShieldOffset),
      attackHud(other.attackHud),
      rocketFlyTemplate(other.rocketFlyTemplate),
      rocketSuccessTemplate(other.rocketSuccessTemplate),
      rocketShieldTemplate(other.rocketShieldTemplate),
      rocketProtectionTemplate(other.rocketProtectionTemplate),
      targetTemplate(other.targetTemplate),
      bottomRocketTemplate(other.bottomRocketTemplate) {}

LocationAttack::~LocationAttack() = default;

// Swaps the references taken over by the copy constructor for the clone's own counterparts. A new
// Ref setting needs a line both there and here, or the clone would go on using the original's
// object.
void LocationAttack::OnCloned(const Engine::CloneMap& map) {
    LocationMode::OnCloned(map);
    attackHud = map.Map(attackHud);
    rocketFlyTemplate = map.Map(rocketFlyTemplate);
    rocketSuccessTemplate = map.Map(rocketSuccessTemplate);
    rocketShieldTemplate = map.Map(rocketShieldTemplate);
    rocketProtectionTemplate = map.Map(rocketProtectionTemplate);
    targetTemplate = map.Map(targetTemplate);
    bottomRocketTemplate = map.Map(bottomRocketTemplate);
}

// Asked for anew on each call instead of being cached, so callers have to check for null each
// time, also after a wait.
ActionAttack* LocationAttack::Attack() const { return results != nullptr ? results->AttackControllerOrNull() : nullptr; }

Engine::Animator* LocationAttack::WaitingRocketOrNull(std::size_t i) const { return i < awaitRockets.size() ? awaitRockets[i].Get() : nullptr; }

AttackTarget* LocationAttack::TargetOrNull(FieldItemPosition position) const {
    const auto found = targets.find(position);
    return found != targets.end() ? found->second.Get() : nullptr;
}

// Life cycle ------------------------------------------------------------------------------------------

void LocationAttack::OnEnable() {
    // Looked up before anything below uses them. Any of the three may be null, and the methods
    // here then skip the part that needs it.
    context = InstalledBuildScreenContextOrNull();
    results = InstalledMinigameResultContextOrNull();
    screens = InstalledAttackScreenContextOrNull();
    LocationMode::OnEnable();
    if (ActionAttack* attack = Attack()) {
        canceledId = attack->Canceled.Subscribe([this] { OnCanceled(); });
        // Remembers which controller issued the id, so that the id is later handed back to that
        // one and not to a successor.
        subscribedAttack = attack;
    }
    if (Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr) {
        counters->Increment(CounterID::NumActiveMinigames, 1);
        // Ties the decrement in OnDisable to an increment that really happened; if there were no
        // counters at this point, nothing is taken off later.
        counted = true;
    }
}

void LocationAttack::OnDisable() {
    if (Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr; counters != nullptr && counted) {
        counters->Decrement(CounterID::NumActiveMinigames, 1);
    }
    counted = false;
    // The controller outlives the screens of its own context only.
    if (ActionAttack* attack = Attack(); attack != nullptr && attack == subscribedAttack) attack->Canceled.Unsubscribe(canceledId);
    // `subscribedAttack` is kept on purpose of the result subscription: OnRemovedFromStage still
    // compares against it before it unsubscribes `resultId`.
    canceledId = 0;
    FadeSound(false);
    LocationMode::OnDisable();
}

void LocationAttack::OnDestroy() {
    // Stops a zoom still under way, which would otherwise go on moving the field, and lets go of
    // the shared sequence.
    if (tweenOrNull) tweenOrNull->Kill();
    tweenOrNull.reset();
    LocationMode::OnDestroy();
}

void LocationAttack::OnAddedToStage() {
    // Set-up happens once. A second pass would double the targets, the rockets and the
    // subscriptions.
    if (setUp) return;
    setUp = true;
    if (auto* screenTime = context != nullptr ? context->ScreenTimeOrNull() : nullptr) {
        screenTime->EnterMetric(Framework::GameTimeMetric::attack_screen);
    }
    // Needed before any rocket is made, since the rocket heights are worked out from `stageSize`.
    // The two half sizes serve ZoomWatcher: the visible stage and the largest stage, which stands
    // for the extent of the field.
    stageSize = Framework::StageUtil::ComputeStageSize();
    halfScreen = {stageSize.x / 2, stageSize.y / 2};
    const Engine::Vector2 maxStage = Framework::StageUtil::GetMaxStageSize();
    halfMaxScreen = {maxStage.x / 2, maxStage.y / 2};
    ActionAttack* attack = Attack();
    if (attack == nullptr) {
        Engine::Log::Error("[LocationAttack] [OnAddedToStage] no attack controller");
        return;
    }
    // True when the screen opens on an attack that is already over and only waits for its reward;
    // AfterClouds then goes straight to the result.
    readyToClaim = attack->ReadyToClaim;
    shotsFired = attack->ShotsFired();
    currentUserinfo = attack->Target;

    const Engine::Ref<LocationAttack> self(this);
    if (Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr) {
        // Runs once no navigation task is left. The action may still be queued when the screen is
        // gone, hence the Ref and the check inside.
        queue->Enqueue(0, {{CounterID::NumNavigationTasks, Core::CounterCompareOp::Less, 1}}, [self] {
            if (LocationAttack* screen = self.Get()) screen->AfterClouds();
        });
    }
    // Each building is drawn, but only one with a level above 0 gets a target to tap.
    for (const FieldItemPawnDesc& desc : attack->FieldItems) {
        if (FieldController* field = Field.Get()) field->DisplayFieldItem(desc, false);
        if (desc.Level.value > 0) AddTarget(desc.Position);
    }

    Engine::GameObject* hud = attackHud ? &attackHud->GetGameObject() : &GetGameObject();
    if (Engine::GameObject* effect = Engine::GameObject::FindWithTag(ActionAttack::EFFECT_TAG)) {
        // The slot machine's attack effect came along: it becomes the ready rocket.
        idleRocket = effect;
        // Taking the tag off keeps a later search for EFFECT_TAG from finding this rocket again.
        effect->SetTag(kUntagged);
        // Keeps the effect where it is seen while it changes parent; the lift then carries it from
        // there to the ready place.
        FX::FlyRules::SetParentKeepingWorld(*effect, hud);
        if (auto* win = effect->GetComponent<Features::IMinigameWinEffect>()) win->AnimationOnNextScreen();
        LiftIdleRocket(kRocketLiftDelay);
    } else {
        CreateIdleRocket();
    }

    // Waits for the navigation to finish, then moves the rocket's FX2 and FX3 parts to FX1 and
    // fades in the fuse sound. CreateIdleRocket has already changed the layers of its own rocket,
    // so this step matters for an effect that came along. Missing counters count as finished, or
    // the wait would never end.
    StartRoutine([](Engine::Ref<LocationAttack> screen) -> Engine::Routine {
        const auto navigationDone = [screen] {
            IBuildScreenContext* links = screen ? screen->context : nullptr;
            Core::Counters* counters = links != nullptr ? links->CountersOrNull() : nullptr;
            return counters == nullptr || counters->GetValue(CounterID::NumNavigationTasks) == 0;
        };
        // Named first: GCC 12 destroys a temporary inside co_await twice.
        auto wait = Engine::WaitUntil(navigationDone);
        co_await std::move(wait);
        // The screen and its rocket are looked up again after the wait, as either may have gone in
        // the meantime.
        LocationAttack* shown = screen.Get();
        if (shown == nullptr) co_return;
        if (Engine::GameObject* rocket = shown->idleRocket.Get(); rocket != nullptr && shown->screens != nullptr) {
            shown->screens->ChangeSortingLayerRecursive(*rocket, "FX2", "FX1");
            shown->screens->ChangeSortingLayerRecursive(*rocket, "FX3", "FX1");
        }
        shown->FadeSound(true);
    }(self));

    // These handlers capture a bare `this`, so they rely on OnRemovedFromStage to unsubscribe them
    // by the stored ids.
    if (AttackHud* shownHud = attackHud.Get()) {
        friendsId = shownHud->evOnFriendsClick.Subscribe([this] { OnFriendsClick(); });
        revengeId = shownHud->evOnRevengeClick.Subscribe([this] { OnRevengeClick(); });
        completeId = shownHud->evOnCompleteClick.Subscribe([this] { OnCompleteClick(); });
    }
    resultId = attack->ResultRecieved.Subscribe(
        [this](const AttackResult& result, const BrisenKovald::Server::ItemUnit& reward, const std::vector<std::int32_t>& ladder) {
            OnAttackResult(result, reward, ladder);
        });

    // With a reward waiting there is nothing left to shoot: the rocket is hidden now and destroyed
    // in AfterClouds.
    if (Engine::GameObject* rocket = idleRocket.Get()) rocket->SetActive(!readyToClaim);

    // The loop starts at 1 because the ready rocket already stands for one shot. With 3 shots
    // available and none fired, i runs over 1 and 2, giving two rockets in the row; with one shot
    // left or none, the row stays empty.
    const std::int32_t left = attack->ShotsAvailable() - attack->ShotsFired();
    const Engine::GameObject* original = bottomRocketTemplate.Get();
    for (std::int32_t i = 1; original != nullptr && i < left; ++i) {
        Engine::GameObject* rocket = Copy(*original, *hud);
        rocket->SetTag(kUntagged);
        auto* anim = rocket->GetComponent<Engine::Animator>();
        if (anim != nullptr) {
            // There are appear clips for places 1 and 2 only, as used here, so later places share
            // the second: rockets 1, 2 and 3 play clips 1, 2 and 2. `Index` still gets the real
            // place.
            anim->Play("AttackMode_Rocket_" + std::to_string(std::min(i, 2)) + "_appearWithDelay");
            anim->SetInteger("Index", i);
        }
        // Measured up from the bottom edge, with the origin at the stage's centre: a stage 1000
        // high and an offset of 80 give y = 80 - 500 = -420.
        SetWorldPosition(*rocket, {0, rocketBottomOffset - 0.5F * stageSize.y, 0});
        awaitRockets.emplace_back(anim);
    }
}

void LocationAttack::OnRemovedFromStage() {
    // Three conditions guard the call: a controller exists, it is the one subscribed to, and
    // set-up got as far as subscribing to results.
    if (ActionAttack* attack = Attack(); attack != nullptr && attack == subscribedAttack && resultId != 0) {
        attack->ResultRecieved.Unsubscribe(resultId);
    }
    resultId = 0;
    if (AttackHud* hud = attackHud.Get()) {
        hud->evOnFriendsClick.Unsubscribe(friendsId);
        hud->evOnRevengeClick.Unsubscribe(revengeId);
        hud->evOnCompleteClick.Unsubscribe(completeId);
    }
    // Closes the metric entered in OnAddedToStage.
    if (auto* screenTime = context != nullptr ? context->ScreenTimeOrNull() : nullptr) {
        screenTime->ExitMetric(Framework::GameTimeMetric::attack_screen);
    }
}

// Set-up pieces ---------------------------------------------------------------------------------------

void LocationAttack::AddTarget(FieldItemPosition position) {
    const AttackTarget* original = targetTemplate.Get();
    if (original == nullptr) return;
    Engine::GameObject* object = Copy(original->GetGameObject(), GetGameObject());
    // Named by its slot, so the terminal's "tap Target2" reaches it.
    object->SetName("Target" + std::to_string(position.value));
    auto* target = object->GetComponent<AttackTarget>();
    // An entry already there for this position is replaced, so later calls to show or hide reach
    // the new target.
    targets[position] = target;
    if (FieldController* field = Field.Get()) field->PlaceFieldItemObject(position, *object);
    if (Engine::Button* button = target->button.Get()) {
        const Engine::Ref<LocationAttack> self(this);
        // The listener carries the position itself, so the tap needs no search for the building it
        // belongs to.
        button->OnClick().AddListener([self, position] {
            if (LocationAttack* screen = self.Get()) screen->OnBuildingClick(position);
        });
    }
}

// Moves the ready rocket vertically to its resting height after `delay` seconds; x and z stay as
// they are.
void LocationAttack::LiftIdleRocket(float delay) {
    Engine::GameObject* rocket = idleRocket.Get();
    if (rocket == nullptr) return;
    // A shot can destroy the rocket in mid-lift, so the tween follows it through a Ref and is told
    // by SetTargetAlive when it is gone.
    const Engine::Ref<Engine::GameObject> moving(rocket);
    auto tween = Engine::Tween::LocalMoveY([moving] { return moving ? moving->GetTransform().localPosition : Engine::Vector3{}; },
                                           [moving](Engine::Vector3 local) {
                                               if (Engine::GameObject* shown = moving.Get()) shown->GetTransform().localPosition = local;
                                           },
                                           rocketBottomOffset - 0.5F * stageSize.y, kRocketLiftSeconds);
    tween->SetDelay(delay);
    tween->SetTargetAlive([moving] { return static_cast<bool>(moving); });
}

// Used at set-up when no effect came along, and by ShowAnotherRocket when the row is empty.
void LocationAttack::CreateIdleRocket() {
    const Engine::GameObject* original = bottomRocketTemplate.Get();
    if (original == nullptr) return;
    Engine::GameObject* rocket = Copy(*original, attackHud ? attackHud->GetGameObject() : GetGameObject());
    idleRocket = rocket;
    rocket->SetTag(kUntagged);
    if (auto* anim = rocket->GetComponent<Engine::Animator>()) anim->Play("AttackMode_Rocket_0_idle");
    // Starts out of sight: on a stage 1000 high y is -500 - 100 = -600, and the lift brings it up
    // from there. The position has to be set before LiftIdleRocket, which animates from wherever
    // the rocket is.
    SetWorldPosition(*rocket, {0, -0.5F * stageSize.y - kNewRocketDrop, 0});
    LiftIdleRocket(kRocketLiftDelay);
    if (screens != nullptr) {
        screens->ChangeSortingLayerRecursive(*rocket, "FX2", "FX1");
        screens->ChangeSortingLayerRecursive(*rocket, "FX3", "FX1");
    }
    Core::GameLinks::PlaySfx("RocketPrepared");
}

// Fades the burning fuse in once the ready rocket is shown, and out when that rocket is launched
// or the screen is disabled. Without an audio controller it does nothing.
void LocationAttack::FadeSound(bool in) {
    Audio::AudioController* audio = Framework::Widgets::AudioOrNull();
    if (audio == nullptr) return;
    if (in) {
        audio->FadeIn(Audio::AudioType::Sfx, FUSE_SOUND);
    } else {
        audio->FadeOut(Audio::AudioType::Sfx, FUSE_SOUND);
    }
}

// The queued second half of set-up: opens either the waiting result or the round of shots.
void LocationAttack::AfterClouds() {
    if (readyToClaim) {
        // The screen was opened on an attack whose reward waits.
        if (!canComplete) OpenResult();
        if (Engine::GameObject* rocket = idleRocket.Get()) Engine::Object::Destroy(rocket);
        idleRocket = nullptr;
        // Only the objects are destroyed; the map keeps its entries, which is why users of
        // `targets` check what Get() returns.
        for (auto& [position, target] : targets) {
            if (AttackTarget* shown = target.Get()) Engine::Object::Destroy(&shown->GetGameObject());
        }
        return;
    }
    for (auto& [position, target] : targets) {
        if (AttackTarget* shown = target.Get()) {
            // The delay grows with the slot number, so the targets appear one after another: slot
            // 0 at once, slot 3 after 3 * 0.13 = 0.39 seconds.
            shown->SetDelay(static_cast<float>(position.value) * TARGET_INTERVAL);
            shown->SetShowed(true);
        }
    }
    // Id 0 is passed when the controller has no user info for the target.
    if (AttackHud* hud = attackHud.Get()) hud->Showtop(currentUserinfo ? currentUserinfo->Id() : 0);
}

void LocationAttack::OpenResult() {
    if (screens != nullptr) screens->ShowAttackResultPopup();
    // Set even if there was no context to show the popup, so OnCompleteClick can still leave the
    // screen. From here on taps on buildings are ignored as well.
    canComplete = true;
}

// A shot --------------------------------------------------------------------------------------------------

void LocationAttack::OnBuildingClick(FieldItemPosition position) {
    ActionAttack* attack = Attack();
    // Also false without a controller. The test below relies on this: `!active` ends it before
    // `attack->RequestGuard()` could go through a null pointer.
    const bool active = attack != nullptr && attack->Active;
    Engine::Log::InfoF("[LocationAttack] [OnBuildingClick] isAnimating {0} , canComplete {1} shotsFired {2} ShotsAvailable {3} "
                       "ActionAttack.Active {4}",
                       isAnimating, canComplete, shotsFired, attack != nullptr ? attack->ShotsAvailable() : 0, active);
    if (isAnimating || canComplete || !active || attack->RequestGuard()) return;
    // Without counters there is no telling whether an important animation or a navigation is
    // running, so the tap is dropped.
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    if (counters == nullptr || counters->GetValue(CounterID::NumImportantAnimations) != 0 ||
        counters->GetValue(CounterID::NumNavigationTasks) != 0) {
        return;
    }
    clickedPos = position;
    // AnimateZoom centres the view on these coordinates, long after the tap itself.
    if (FieldController* field = Field.Get()) clickedPosition = field->GetFieldItemSlotCoords(position);
    // Must be read before the shot is sent, because ShowImpact subtracts it from the later score
    // to get the gain.
    scoreBeforeShot = screens != nullptr ? screens->PlayerLevelScore() : 0;
    // The outcome comes back through ResultRecieved, not from this call; `isAnimating` is set only
    // when it arrives.
    attack->Attack(position);
}

// The reward and the ladder are not used here; the screen needs only the shot's own result.
void LocationAttack::OnAttackResult(const AttackResult& result, const BrisenKovald::Server::ItemUnit&, const std::vector<std::int32_t>&) {
    const ActionAttack* attack = Attack();
    readyToClaim = attack != nullptr && attack->ReadyToClaim;
    Engine::Log::InfoF("[LocationAttack] [OnAttackResult] readyToClaim {0}", readyToClaim);
    // Stored before the routine starts, since ShowImpact reads it from the field after the zoom.
    attackResult = result;
    StartRoutine(PlayProcess(Engine::Ref<LocationAttack>(this)));
}

// Shows one shot from launch to the next ready rocket. Being static, it holds only a Ref, and
// after each wait it checks that the screen still exists before touching it.
Engine::Routine LocationAttack::PlayProcess(Engine::Ref<LocationAttack> self) {
    if (!self) co_return;
    // Blocks taps for the whole show; cleared in the last line, once the next rocket and the
    // targets are in place.
    self->isAnimating = true;
    for (const auto& rocket : self->awaitRockets) {
        if (Engine::Animator* anim = rocket.Get()) anim->SetBool("hide", true);
    }
    Engine::Ref<Engine::GameObject> flying;
    if (const Engine::GameObject* original = self->rocketFlyTemplate.Get()) {
        flying = Copy(*original, self->GetGameObject());
        // The flying copy takes the place of the ready rocket, so its position has to be read
        // before that one is destroyed. With no ready rocket the copy stays where its template
        // puts it.
        if (Engine::GameObject* ready = self->idleRocket.Get()) {
            SetWorldPosition(*flying.Get(), TransformSpace::WorldPosition(*ready));
            Engine::Object::Destroy(ready);
            self->idleRocket = nullptr;
            self->FadeSound(false);
        }
    }
    // Hides the targets for the time of the shot; RefreshTargets brings back those of buildings
    // still standing.
    for (auto& [position, target] : self->targets) {
        if (AttackTarget* shown = target.Get()) shown->SetShowed(false);
    }
    if (AttackHud* hud = self->attackHud.Get()) hud->HideTop();
    Engine::Routine zoomIn = AnimateZoom(self, false);
    co_await std::move(zoomIn);
    if (!self) co_return;
    // The rocket has reached the building.
    if (Engine::GameObject* rocket = flying.Get()) Engine::Object::Destroy(rocket);

    const ActionAttack* attack = self->Attack();
    self->shotsFired = attack != nullptr ? attack->ShotsFired() : self->shotsFired;
    Engine::Log::InfoF("[LocationAttack] [PlayProcess]  shotsFired {0} readyToClaim {1}", self->shotsFired, self->readyToClaim);
    // Only starts the effect and does not wait for it, so the impact plays on while the view zooms
    // back.
    self->ShowImpact();
    Engine::Routine zoomBack = AnimateZoom(self, true);
    co_await std::move(zoomBack);
    if (!self) co_return;

    for (const auto& rocket : self->awaitRockets) {
        if (Engine::Animator* anim = rocket.Get()) anim->SetBool("hide", false);
    }
    co_await Engine::WaitForSeconds(self->TimeoutShowhud);
    if (!self) co_return;
    if (self->readyToClaim) {
        self->OpenResult();  // the shots are over: `isAnimating` stays set
        co_return;
    }
    // Order matters: the rocket and the targets come first, and taps are let in only afterwards.
    self->ShowAnotherRocket();
    self->RefreshTargets();
    self->isAnimating = false;
}

// Puts the effect for the shot's result on the building and leaves the redraw to the end of its
// animation. Without a template or an animation end to listen for, it redraws at once. After the
// last shot PlayProcess skips RefreshTargets, so this redraw is the one that shows the final
// state.
void LocationAttack::ShowImpact() {
    const Engine::GameObject* original = nullptr;
    switch (attackResult.shotResult) {
        case AttackShotResult::Success: original = rocketSuccessTemplate.Get(); break;
        case AttackShotResult::Protection: original = rocketProtectionTemplate.Get(); break;
        // Any result other than Success or Protection is shown as a shield.
        default: original = rocketShieldTemplate.Get(); break;
    }
    if (original == nullptr) {
        UpdateBuildings();
        return;
    }
    Engine::GameObject* effect = Copy(*original, GetGameObject());
    if (FieldController* field = Field.Get()) field->PlaceFieldItemObject(attackResult.position, *effect);
    if (attackResult.shotResult != AttackShotResult::Success) {
        // Added after PlaceFieldItemObject, which sets the base position this offset is meant to
        // build on.
        effect->GetTransform().localPosition.y += ShieldOffset;
    } else if (screens != nullptr) {
        // The score now minus the score at the tap: 1250 after 1200 writes "+50". Without a gain
        // the effect keeps the text of its template.
        const std::int64_t gain = screens->PlayerLevelScore() - scoreBeforeShot;
        if (auto* text = effect->GetComponentInChildren<Framework::TextFormatEntity>(true); text != nullptr && gain > 0) {
            text->SetFormatItem(Framework::TextFormatItem::FromRawText("text", "+" + std::to_string(gain)));
        }
    }
    Framework::Animation::IAnimationComplete* complete = AnimationCompleteOf(*effect);
    if (complete == nullptr) {
        UpdateBuildings();
        return;
    }
    const Engine::Ref<LocationAttack> self(this);
    // The animation may end after the screen has gone, so the listener checks the Ref first.
    complete->OnAnimationCompleteEvent().AddListener([self] {
        if (LocationAttack* screen = self.Get()) screen->UpdateBuildings();
    });
}

// Redraws the buildings from the controller's current list and leaves the targets alone.
void LocationAttack::UpdateBuildings() {
    Engine::Log::Info("[LocationAttack] [UpdateBuildings] ");
    const ActionAttack* attack = Attack();
    FieldController* field = Field.Get();
    if (attack == nullptr || field == nullptr) return;
    for (const FieldItemPawnDesc& desc : attack->FieldItems) field->DisplayFieldItem(desc, false);
}

// Waits, then zooms the field in on the tapped building or back out, and returns when the zoom is
// over. `self` must be alive at the call, as its timeout is read before the first check;
// PlayProcess makes sure of that just before.
Engine::Routine LocationAttack::AnimateZoom(Engine::Ref<LocationAttack> self, bool back) {
    Engine::Log::Info(back ? "[LocationAttack] [AnimateZoomBack] " : "[LocationAttack] [AnimateZoom] ");
    co_await Engine::WaitForSeconds(back ? self->TimeoutZoomOut : self->TimeoutZoomIn);
    if (!self) co_return;
    if (Engine::GameObject* field = self->FieldObject.Get()) {
        const Engine::Ref<Engine::GameObject> zoomed(field);
        // A field point p is seen at position + scale * p, so moving to -scale * p brings it to
        // the centre: a tap at (100, 50) with scale 2 gives (-200, -100), and -200 + 2 * 100 = 0.
        const float scale = back ? 1.0F : self->animatedScale;
        // Back to (1, 1, 1), not to the origin, as the field was first placed.
        const Engine::Vector3 to = back ? Engine::Vector3{1, 1, 1}
                                        : Engine::Vector3{-self->clickedPosition.x * scale, -self->clickedPosition.y * scale, 0};
        auto move = Engine::Tween::To([zoomed] { return zoomed ? zoomed->GetTransform().localPosition : Engine::Vector3{}; },
                                      [zoomed](Engine::Vector3 local) {
                                          if (Engine::GameObject* shown = zoomed.Get()) shown->GetTransform().localPosition = local;
                                      },
                                      to, self->TimeForScaleObj);
        auto grow = Engine::Tween::Scale([zoomed] { return zoomed ? zoomed->GetTransform().localScale : Engine::Vector3::One(); },
                                         [zoomed](Engine::Vector3 local) {
                                             if (Engine::GameObject* shown = zoomed.Get()) shown->GetTransform().localScale = local;
                                         },
                                         scale, self->TimeForScaleObj);
        // Move and scale share duration and easing so that they stay in step throughout the zoom.
        move->SetEase(Engine::Ease::InCubic);
        grow->SetEase(Engine::Ease::InCubic);
        auto sequence = Engine::Tween::CreateSequence();
        sequence->Append(move).Join(grow);
        sequence->SetTargetAlive([zoomed, self] { return zoomed && self; });
        // Corrects the position while the sequence runs, so the field's edge does not come into
        // view on the way.
        sequence->OnUpdate([self] {
            if (LocationAttack* screen = self.Get()) screen->ZoomWatcher();
        });
        // Clearing the pointer is the signal the wait below looks for; without it PlayProcess
        // would never go on.
        sequence->OnComplete([self] {
            if (LocationAttack* screen = self.Get()) screen->tweenOrNull.reset();
        });
        self->tweenOrNull = sequence;
    }
    // Also true when there was no field and thus no sequence, or when the screen has gone, so the
    // wait ends in those cases too.
    const auto zoomDone = [self] { return !self || !self->tweenOrNull; };
    auto wait = Engine::WaitUntil(zoomDone);
    co_await std::move(wait);
}

// Limits the field's position for its current scale. With half sizes of 500 for the stage and 600
// for the field, scale 2 allows x from -700 to 700; a building at x = 400 asks for -800 and gets
// -700, so near the edge it is not quite centred.
void LocationAttack::ZoomWatcher() {
    Engine::GameObject* field = FieldObject.Get();
    if (field == nullptr) return;
    Engine::Transform& transform = field->GetTransform();
    // One scale serves both axes, which holds because the zoom scales the field evenly.
    const float s = transform.localScale.x;
    const float a = Cover(transform.localPosition.x, halfScreen.x, s * halfMaxScreen.x);
    const float b = Cover(transform.localPosition.y, halfScreen.y, s * halfMaxScreen.y);
    transform.localPosition = {a, b, 0};
}

// Brings the next rocket into the ready place. It is called only while shots remain, so an empty
// row means a new rocket has to be made.
void LocationAttack::ShowAnotherRocket() {
    Engine::Log::Info("[LocationAttack] [ShowAnotherRocket] ");
    if (awaitRockets.empty()) {
        CreateIdleRocket();
        return;
    }
    Engine::Animator* next = awaitRockets.front().Get();
    idleRocket = next != nullptr ? &next->GetGameObject() : nullptr;
    // Moves the row up by one while the front rocket is still in it: places 1, 2, 3 become 0, 1,
    // 2, and 0 belongs to the ready one. Erasing first would leave that rocket with its old index.
    for (std::size_t i = 0; i < awaitRockets.size(); ++i) {
        if (Engine::Animator* anim = awaitRockets[i].Get()) anim->SetInteger("Index", static_cast<int>(i));
    }
    awaitRockets.erase(awaitRockets.begin());
}

// Redraws the buildings and offers the next choice of targets.
void LocationAttack::RefreshTargets() {
    const ActionAttack* attack = Attack();
    if (attack == nullptr) return;
    for (const FieldItemPawnDesc& desc : attack->FieldItems) {
        if (FieldController* field = Field.Get()) field->DisplayFieldItem(desc, false);
        if (desc.Level.value <= 0) continue;  // a building brought down keeps its target hidden
        if (AttackTarget* target = TargetOrNull(desc.Position)) {
            target->SetShowed(true);
        } else {
            // Reached when a building with a level has no live target, for instance one that stood
            // at level 0 during set-up.
            AddTarget(desc.Position);
        }
    }
}

// Buttons ---------------------------------------------------------------------------------------------------

void LocationAttack::OnFriendsClick() {
    Engine::Log::Info("[LocationAttack] [OnFriendsClick] ");
    if (screens == nullptr) return;
    if (screens->HasFriendsPermission()) {
        screens->ShowAttackFriendsPopup();
    } else if (screens->IsFacebookLoggedIn()) {
        screens->AddFriendsPermission();
    } else {
        screens->ShowLoginFacebookSuggwstion();
    }
}

void LocationAttack::OnRevengeClick() {
    if (screens != nullptr) screens->ShowRevengePopup();
}

void LocationAttack::OnCompleteClick() {
    Engine::Log::Info("[LocationAttack] [OnCompleteClick] ");
    if (!canComplete) return;
    // Cleared before leaving, so a second click does not navigate back twice.
    canComplete = false;
    if (context != nullptr) context->NavigateBack();
}

// Leaves at once whatever the state of the shot, unlike OnCompleteClick, which needs an opened
// result.
void LocationAttack::OnCanceled() {
    if (context != nullptr) context->NavigateBack();
}

}  // namespace Varko::Locations
