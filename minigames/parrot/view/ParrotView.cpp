/*
 * Plays one parrot as a state machine that the window polls through UpdateState. Init picks a way
 * to appear, a path and a lifetime; Hide, Click and ShowReward move it between states, mostly by
 * restarting `timestamp` and `delay`, both in milliseconds. The hide callback fires when the
 * parrot starts to leave, not when it has ended, so the window can plan the next one meanwhile.
 * Views are pooled, so Init must set up again whatever the previous run changed.
 */
#include "minigames/parrot/view/ParrotView.h"

#include <algorithm>
#include <cmath>

#include "assets/animation/SkeletonTracks.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/parrot/ParrotController.h"
#include "minigames/parrot/view/ParrotScoresEffect.h"
#include "popups/context/GameLinks.h"
#include "services/audio/AudioController.h"
#include "widgets/WidgetContext.h"

namespace Varko::Parrot {

namespace {

ParrotController* ControllerOrNull() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->ParrotOrNull() : nullptr;
}

// Silent when the event name is empty or no sound hook is installed.
void PlayEvent(const std::string& audioEvent) {
    if (!audioEvent.empty() && Core::GameLinks::playSfxEvent) Core::GameLinks::playSfxEvent(audioEvent);
}

// Gives a zero size when the object or its rectangle is missing, which puts the positions computed
// from it at the origin.
Engine::Vector2 SizeOf(const Engine::GameObject* object) {
    const auto* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
    if (rect == nullptr) return {};
    const Engine::Rect area = rect->GetRect();
    return {area.width, area.height};
}

/// Rotation about the three axes (degrees), z last.
Engine::Quaternion FromEuler(Engine::Vector3 degrees) {
    // Pi / 360 turns degrees into half angles in radians, as a quaternion needs. For 90 degrees
    // about z alone the half angle is 45 degrees, so z and w are both about 0.707.
    const float k = 3.14159265358979F / 360.0F;
    const float cx = std::cos(degrees.x * k), sx = std::sin(degrees.x * k);
    const float cy = std::cos(degrees.y * k), sy = std::sin(degrees.y * k);
    const float cz = std::cos(degrees.z * k), sz = std::sin(degrees.z * k);
    return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz, cx * cy * cz + sx * sy * sz};
}

}  // namespace

// Only the set-up fields are copied; state, timers, callback and subscription keep their in-class
// defaults. A new set-up field must be added to this list too, or clones lose its value.
ParrotView::ParrotView(const ParrotView& other)
    : GameBehaviour(other),
      parrot(other.parrot),
      parrotAnimation(other.parrotAnimation),
      content(other.content),
      fxSpawnPoint(other.fxSpawnPoint),
      parrotTransforms(other.parrotTransforms),
      scoresEffectTemplate(other.scoresEffectTemplate),
      scoresEffectDelay(other.scoresEffectDelay),
      rewardTimeout(other.rewardTimeout),
      appear(other.appear),
      idle(other.idle),
      disappear(other.disappear),
      hit(other.hit),
      hitAudioEvent(other.hitAudioEvent),
      idleAudioEvent(other.idleAudioEvent),
      appearAudioEvent(other.appearAudioEvent),
      disappearAudioEvent(other.disappearAudioEvent) {}

// Each object reference of the template has to be mapped, otherwise a clone would move and animate
// the template's parts. The transforms are plain values and need no mapping.
void ParrotView::OnCloned(const Engine::CloneMap& map) {
    parrot = map.Map(parrot);
    parrotAnimation = map.Map(parrotAnimation);
    content = map.Map(content);
    fxSpawnPoint = map.Map(fxSpawnPoint);
    scoresEffectTemplate = map.Map(scoresEffectTemplate);
}

double ParrotView::NowMs() { return Engine::Time::RealtimeSinceStartupAsDouble() * 1000.0; }

void ParrotView::OnEnable() {
    ParrotController* controller = ControllerOrNull();
    if (controller == nullptr) return;
    // The handler holds a Ref rather than `this`, so a reward that arrives after the view is
    // destroyed is ignored.
    rewardId = controller->EvRewarded.Subscribe(
        [self = Engine::Ref<ParrotView>(this)](std::int32_t index, const BrisenKovald::Server::ItemOrBonus& reward) {
            if (auto* view = self.Get()) view->ShowReward(index, reward);
        });
    subscribed = true;
}

void ParrotView::OnDisable() {
    if (subscribed) {
        if (ParrotController* controller = ControllerOrNull()) controller->EvRewarded.Unsubscribe(rewardId);
        subscribed = false;
    }
    // The window deactivates a view when it goes back to the pool, so this also ends the idle
    // sound of a parrot that left untapped.
    StopFlightSound();
}

// Returns -1 for an animation that cannot be found, which Hide tells apart from a length of 0. A
// duration of 0.3 seconds gives 300.
std::int32_t ParrotView::AnimationMs(const std::string& name) const {
    const auto* graphic = parrotAnimation.Get();
    if (graphic == nullptr || name.empty() || graphic->SkeletonDataAsset() == nullptr ||
        graphic->SkeletonDataAsset()->FindAnimation(name) == nullptr) {
        return -1;
    }
    return static_cast<std::int32_t>(std::lround(graphic->AnimationDuration(name) * 1000.0F));
}

void ParrotView::Play(const std::string& once, const std::string& loop) {
    Framework::Animation::SkeletonTracks::PlayThenLoop(parrotAnimation.Get(), once, loop);
}

void ParrotView::Init(std::function<void()> hidden, std::int32_t index) {
    onHide = std::move(hidden);
    parrotIndex = index;
    if (ParrotController* controller = ControllerOrNull()) config = controller->Config();
    // With no way to appear the view is over at once: the next UpdateState returns true and the
    // window takes it back.
    if (parrotTransforms.empty()) {
        state = ParrotState::Inactive;
        return;
    }
    const ParrotTransform& way = parrotTransforms[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(parrotTransforms.size())))];
    Engine::GameObject* shown = parrot.Get();
    if (shown != nullptr) {
        shown->GetTransform().localScale = way.scale;
        shown->GetTransform().localRotation = FromEuler(way.rotation);
        if (auto* rect = shown->GetComponent<Engine::RectTransform>()) {
            rect->SetAnchorMin(way.anchorMin);
            rect->SetAnchorMax(way.anchorMax);
            rect->SetPivot(way.pivot);
        }
    }
    const Engine::Vector2 area = SizeOf(content.Get());
    const float at = Engine::Random::Value();
    // One random value scales both axes, so starts lie on the line from the origin to the maximum
    // point. In a 1280 by 720 area with a maximum of 0.8 on both axes, 0.5 gives (512, 288).
    appearPosition = {area.x * way.maxPosition.x * at, area.y * way.maxPosition.y * at};
    if (way.fly) {
        const Engine::Vector2 size = SizeOf(shown);
        const float along = Engine::Random::Value();
        // Here too one value moves both axes, so the target factor lies on the line between the
        // two corners. From (0.2, 0.5) to (1.0, 0.9), a value of 0.5 gives (0.6, 0.7).
        const Engine::Vector2 point{way.minTargetPosition.x + (way.maxTargetPosition.x - way.minTargetPosition.x) * along,
                                    way.minTargetPosition.y + (way.maxTargetPosition.y - way.minTargetPosition.y) * along};
        // Continuing with a 1280 by 720 area, a body 120 wide and an offset of (1, 0), the target
        // is (1400 * 0.6, 720 * 0.7) = (840, 504).
        targetPosition = {(area.x + size.x * way.targetOffset.x) * point.x, (area.y + size.y * way.targetOffset.y) * point.y};
    } else {
        // Equal end points let UpdateState use the same interpolation for a standing parrot
        // without moving it.
        targetPosition = appearPosition;
    }
    if (shown != nullptr) shown->GetTransform().localPosition = {appearPosition.x, appearPosition.y, 0};
    Play(appear, idle);
    state = ParrotState::Active;
    timestamp = NowMs();
    delay = way.fly ? ParrotClientConfig::Draw(config.minFlyLifetime, config.maxFlyLifetime, Engine::Random::Value())
                    : ParrotClientConfig::Draw(config.minLifetime, config.maxLifetime, Engine::Random::Value());
    // The flag marks the idle sound as running, for standing parrots as well as flying ones, so it
    // is not started twice and StopFlightSound knows there is something to fade.
    if (!flySound && !idleAudioEvent.empty()) {
        PlayEvent(idleAudioEvent);
        flySound = true;
    }
    PlayEvent(appearAudioEvent);
}

bool ParrotView::UpdateState() {
    const double t = NowMs() - timestamp;
    switch (state) {
        case ParrotState::Active: {
            // Share of the path covered: 1000 ms into a lifetime of 2500 gives 0.4. A zero delay
            // skips the division and counts as arrived.
            const float share = delay > 0 ? static_cast<float>(std::clamp(t / delay, 0.0, 1.0)) : 1.0F;
            if (auto* shown = parrot.Get()) {
                shown->GetTransform().localPosition = {appearPosition.x + (targetPosition.x - appearPosition.x) * share,
                                                       appearPosition.y + (targetPosition.y - appearPosition.y) * share, 0};
            }
            // Hide restarts the timers, so `t` is stale after this call; the new state is first
            // judged on the next poll.
            if (t > delay) Hide();
            break;
        }
        case ParrotState::ShowResult:
        case ParrotState::Hide:
            if (t > delay) state = ParrotState::Inactive;
            break;
        case ParrotState::WaiteResult:
            // The wait is measured from the tap. `delay` holds the hit animation's length at this
            // point and does not end the wait.
            if (NowMs() - tapTime > rewardTimeout) {
                Engine::Log::Warning("[ParrotView] no reward came for parrot " + std::to_string(parrotIndex));
                state = ParrotState::Inactive;
            }
            break;
        case ParrotState::Inactive: break;
    }
    return state == ParrotState::Inactive;
}

void ParrotView::RunHideCallback() {
    if (!onHide) return;
    // Moved out and cleared before the call, so the callback runs at most once per Init, even when
    // a tap follows Hide or the callback leads back here.
    auto callback = std::move(onHide);
    onHide = nullptr;
    callback();
}

void ParrotView::StopFlightSound() {
    if (!flySound) return;
    // Cleared even when there is no audio or no event name, so a second call does nothing.
    flySound = false;
    if (auto* audio = Framework::Widgets::AudioOrNull(); audio != nullptr && !idleAudioEvent.empty()) {
        audio->FadeOut(Audio::AudioType::Sfx, idleAudioEvent);
    }
}

void ParrotView::Hide() {
    // Makes repeated calls harmless, and keeps the window's clean-up from cutting short a tapped
    // parrot that waits for or shows its reward.
    if (state != ParrotState::Active) return;
    PlayEvent(disappearAudioEvent);
    const std::int32_t length = AnimationMs(disappear);
    Play(disappear, std::string());
    // Without a disappear animation the length is -1 and the view ends at once; with one of 300 ms
    // it stays in Hide for that long.
    state = length >= 0 ? ParrotState::Hide : ParrotState::Inactive;
    delay = std::max(length, 0);
    timestamp = NowMs();
    // Comes last, so the callback finds the new state and timers in place.
    RunHideCallback();
}

void ParrotView::Click() {
    // A parrot that is already disappearing can still be tapped. Its callback has been used by
    // then, so the window does not schedule a second successor.
    if (state != ParrotState::Active && state != ParrotState::Hide) return;
    // Without a granted game nothing is requested, but the hit still plays and the wait then ends
    // through `rewardTimeout`.
    if (ParrotController* controller = ControllerOrNull(); controller != nullptr && controller->IsActive()) {
        controller->Collect(parrotIndex);
    }
    const std::string chosen = hit.empty() ? std::string() : hit[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(hit.size())))];
    Play(chosen, std::string());
    state = ParrotState::WaiteResult;
    timestamp = NowMs();
    tapTime = timestamp;
    // Only matters once the reward is there: ShowReward either keeps this end time or replaces it.
    // A missing animation counts as 0.
    delay = std::max(AnimationMs(chosen), 0);
    StopFlightSound();
    PlayEvent(hitAudioEvent);
    RunHideCallback();
}

void ParrotView::ShowReward(std::int32_t index, const BrisenKovald::Server::ItemOrBonus& reward) {
    // Every enabled view hears every reward, so the index picks out the right parrot. The state
    // check drops rewards that arrive twice or after the timeout.
    if (index != parrotIndex || state != ParrotState::WaiteResult) return;
    state = ParrotState::ShowResult;
    const ParrotScoresEffect* original = scoresEffectTemplate.Get();
    Engine::GameObject* area = content.Get();
    if (original != nullptr && area != nullptr) {
        // Placed in the play area instead of under the parrot, so the effect can outlast the
        // view's return to the pool.
        ParrotScoresEffect* effect = Engine::Object::Instantiate(*original, area);
        effect->GetGameObject().SetActive(true);
        if (const auto* spawn = fxSpawnPoint.Get(); spawn != nullptr && parrot.Get() != nullptr) {
            const Engine::Vector3 at = parrot->GetTransform().localPosition;
            const Engine::Vector3 offset = spawn->GetTransform().localPosition;
            // The spawn point is an offset from the body's current place: a parrot at (500, 200)
            // with an offset of (0, 80) puts the effect at (500, 280).
            effect->GetGameObject().GetTransform().localPosition = {at.x + offset.x, at.y + offset.y, 0};
        }
        effect->Init(reward);
    }
    // With the default 800 and a hit of 400 ms, a reward 300 ms after the tap restarts the timer
    // and the view ends about 1100 ms after the tap. A reward after 1000 ms keeps the old timer,
    // which has already run out, so the next poll ends the view while the effect lives on.
    if (NowMs() - tapTime < scoresEffectDelay) {
        timestamp = NowMs();
        delay = scoresEffectDelay;
    }
}

}  // namespace Varko::Parrot
