/*
 * Runs the field screen of a challenge: draws the buildings, passes taps on as BuildItem calls and
 * plays the rockets of the attack variants. Data notifications only set flags, and Update reads
 * the current records. A hit waits in `attackDatas` from the tap until ShowField finds a level
 * difference at its slot, then in `rocketStartQueue` until Update starts it through AnimateHit,
 * which redraws the building once the animation ends. Automatic fire feeds random slots into the
 * same tap handler.
 */
#include "challenges/challenge/location/ChallengeLocation.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

#include "assets/animation/IAnimationComplete.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/challenge/location/ChallengeAttackButton.h"
#include "challenges/challenge/location/ChallengeBanditButton.h"
#include "challenges/challenge/location/ChallengeBuildHud.h"
#include "challenges/challenge/views/ChallengeModules.h"
#include "core/features/IChallenges.h"
#include "core/modules/IActors.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "locations/field/FieldController.h"
#include "services/ads/InterstitialPlacement.h"
#include "services/ads/Interstitials.h"
#include "services/screentime/ScreenTimeManager.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::Challenge {

namespace {
using LocationObserver = Framework::IDataObserver<Features::ChallengeId, Features::ChallengeLocationRecord>;
using RewardObserver = Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord>;

Challenges::IChallengesViewContext* ViewContextOrNull() {
    return Framework::Contexts::Find<Challenges::IChallengesViewContext>();
}
}  // namespace

// Pending hits, queued rockets, remembered levels and the registration are left out, so a copy
// does not continue the source's attacks. A new configurable field belongs in this list, and a
// reference also in OnCloned.
ChallengeLocation::ChallengeLocation(const ChallengeLocation& other)
    : LocationMode(other),
      challengeBuildHud(other.challengeBuildHud),
      banditButton(other.banditButton),
      attackButton(other.attackButton),
      rocketFlyTemplate(other.rocketFlyTemplate),
      rocketSuccessTemplate(other.rocketSuccessTemplate),
      maxAttackTime(other.maxAttackTime),
      minAttackTime(other.minAttackTime),
      attackTimeStep(other.attackTimeStep),
      attackDelay(other.attackDelay) {}

void ChallengeLocation::OnCloned(const Engine::CloneMap& map) {
    LocationMode::OnCloned(map);
    challengeBuildHud = map.Map(challengeBuildHud);
    banditButton = map.Map(banditButton);
    attackButton = map.Map(attackButton);
    rocketFlyTemplate = map.Map(rocketFlyTemplate);
    rocketSuccessTemplate = map.Map(rocketSuccessTemplate);
}

std::vector<Framework::ActorDeclaration> ChallengeLocation::ActorDecl() {
    return {{std::type_index(typeid(LocationObserver)), static_cast<LocationObserver*>(this)},
            {std::type_index(typeid(RewardObserver)), static_cast<RewardObserver*>(this)}};
}

void ChallengeLocation::Awake() {
    LocationMode::Awake();
    const View::ChallengeModules modules = View::ChallengeModules::Installed();
    actors = modules.actors;
    challenges = modules.challenges;
    ChallengeFieldLook::RegisterTriggerMessage();
}

void ChallengeLocation::OnStart() {
    if (challenges == nullptr) return;
    // The flag keeps registering and unregistering paired when the screen is suspended and started
    // again.
    if (actors != nullptr && !registered) {
        actors->RegisterActors(*this);
        registered = true;
    }
    challengeId = challenges->LastNavigatedTo();
    // Draws the field in the next Update even if no record changes after the start.
    fieldItemsChanged = true;
    if (auto* context = ViewContextOrNull(); context != nullptr && context->ScreenTimeOrNull() != nullptr) {
        context->ScreenTimeOrNull()->EnterMetric(Framework::GameTimeMetric::build_challege);
    }
    Features::ChallengeInfo info;
    // The variant has to be known before UpdateButtons, which returns at once for anything but
    // ReverseTeam.
    if (challenges->ChallengeInfo(challengeId, info)) type = ChallengeFieldLook::TypeOf(info.Style);
    UpdateButtons();
    if (ChallengeBuildHud* hud = challengeBuildHud.Get()) hud->Init(*this);
}

void ChallengeLocation::OnSuspend() {
    if (actors != nullptr && registered) actors->UnregisterActors(*this);
    registered = false;
    // Ends automatic fire with the screen, so it does not go on spending tokens while suspended.
    StopAutoFire();
    if (auto* context = ViewContextOrNull(); context != nullptr && context->ScreenTimeOrNull() != nullptr) {
        context->ScreenTimeOrNull()->ExitMetric(Framework::GameTimeMetric::build_challege);
    }
}

// The interstitial is tied to leaving the stage, so a mere suspend does not trigger it.
void ChallengeLocation::OnRemovedFromStage() {
    if (actors != nullptr && registered) actors->UnregisterActors(*this);
    registered = false;
    if (auto* context = ViewContextOrNull(); context != nullptr && context->InterstitialsOrNull() != nullptr) {
        context->InterstitialsOrNull()->TriggerInterstitial(Ads::InterstitialPlacement::Challenge, {});
    }
}

// Either record may be empty. A first record counts as a change, while one with equal field items
// causes no redraw.
void ChallengeLocation::OnDataChanged(const Features::ChallengeId& id, const LocationRecord& data, const LocationRecord& prev) {
    if (id != challengeId || !data) return;
    if (!prev || prev->FieldItems != data->FieldItems) fieldItemsChanged = true;
}

void ChallengeLocation::OnDataChanged(const Features::ChallengeId& id, const RewardRecord&, const RewardRecord&) {
    if (id == challengeId) rewardChanged = true;
}

// `cost` is written as soon as the slot exists, even if the result is false; without a record or
// slot it keeps the caller's value.
bool ChallengeLocation::IsScoreEnoughForField(std::size_t index, std::int32_t& cost) {
    Features::ChallengeLocationInfo field;
    if (challenges == nullptr || !challenges->LocationInfo(challengeId, field) || index >= field.FieldItems.size()) return false;
    cost = field.FieldItems[index].Cost;
    return field.Tokens > cost;
}

bool ChallengeLocation::IsScoreEnoughForField(std::size_t index) {
    std::int32_t cost = 0;
    return IsScoreEnoughForField(index, cost);
}

// The two buttons exclude each other: attack shows while the tokens suffice for the first slot,
// bandit otherwise. In the other variants both are left as they are.
void ChallengeLocation::UpdateButtons() {
    if (type != EChallengeType::ReverseTeam) return;
    const bool enough = IsScoreEnoughForField(0);
    if (ChallengeBanditButton* bandit = banditButton.Get()) bandit->GetGameObject().SetActive(!enough);
    if (ChallengeAttackButton* attack = attackButton.Get()) attack->GetGameObject().SetActive(enough);
}

void ChallengeLocation::Update() {
    if (challenges == nullptr) return;
    if (fieldItemsChanged) {
        fieldItemsChanged = false;
        Features::ChallengeLocationInfo field;
        if (challenges->LocationInfo(challengeId, field)) ShowField(field);
    }
    if (rewardChanged) {
        rewardChanged = false;
        UpdateButtons();
    }
    if (type != EChallengeType::Common && !rocketStartQueue.empty()) {
        delayTimer -= Engine::Time::DeltaTime();
        if (delayTimer <= 0) {
            // The pause is set only if another rocket waits. After the last one the timer stays at
            // or below zero, so a hit queued later starts without delay; three queued together
            // start one `attackDelay` apart.
            if (rocketStartQueue.size() > 1) delayTimer = attackDelay;
            ChallengeLocationAttackData hit = std::move(rocketStartQueue.front());
            rocketStartQueue.pop_front();
            AnimateHit(std::move(hit));
        }
    }
}

// Common draws the new state straight away. The other variants hold back a building whose level
// differs until a rocket has reached it, so the loss does not show before the hit.
void ChallengeLocation::ShowField(const Features::ChallengeLocationInfo& field) {
    Locations::FieldController* renderer = Field.Get();
    if (renderer == nullptr) return;
    for (const Features::ChallengeFieldItemDesc& item : field.FieldItems) {
        Locations::FieldItemPawnDesc pawn = ChallengeFieldLook::Pawn(type, item);
        if (type == EChallengeType::Common) {
            renderer->DisplayFieldItem(pawn, true);
            const auto previous = prevLevels.find(item.Position.value);
            // Past the last stage the redraw looks the same, so the effect is the only sign of the
            // upgrade. A slot seen for the first time has no previous level and plays none.
            const bool upgrade = previous != prevLevels.end() && ChallengeFieldLook::UpgradeWithoutNewLook(previous->second, item.Level);
            prevLevels[item.Position.value] = item.Level;
            if (upgrade) renderer->DisplayIpgradeFx(item.Position);
            continue;
        }
        int difference = 0;
        // With no level difference to be had for the slot, the building is drawn directly and no
        // rocket is involved.
        if (!renderer->TryGetLevelDiff(pawn.Level, item.Position, difference)) {
            renderer->DisplayFieldItem(pawn, false);
            continue;
        }
        // Each level the server took off answers one rocket sent at this slot.
        for (int i = 0; i < std::abs(difference); ++i) {
            // Hits are appended at launch, so the search from the front answers the oldest one at
            // this slot first.
            const auto pending = std::find_if(attackDatas.begin(), attackDatas.end(),
                                              [&](const ChallengeLocationAttackData& data) { return data.Position == item.Position; });
            if (pending == attackDatas.end()) break;
            // The data is moved out before the erase, which destroys the element and invalidates
            // the iterator.
            ChallengeLocationAttackData hit = std::move(*pending);
            attackDatas.erase(pending);
            // Hits queued in the same pass carry the same pawn, so the first to land already shows
            // the final state.
            hit.PawnDesc = pawn;
            rocketStartQueue.push_back(std::move(hit));
        }
    }
}

// Attaches the callback to the first component under the instance, inactive ones included, that
// reports completion. If there is none, the callback runs before this method returns, so callers
// must not rely on it coming later.
void ChallengeLocation::WhenAnimationCompletes(Engine::GameObject& instance, std::function<void()> then) {
    for (auto* component : instance.GetComponentsInChildren<Engine::Component>(true)) {
        if (auto* completion = dynamic_cast<Framework::Animation::IAnimationComplete*>(component)) {
            completion->OnAnimationCompleteEvent().AddListener(std::move(then));
            return;
        }
    }
    then();
}

// Plays the impact and leaves the redraw to the end of the animation. Without a field the hit is
// dropped, and without a template the landing happens at once.
void ChallengeLocation::AnimateHit(ChallengeLocationAttackData hit) {
    Locations::FieldController* renderer = Field.Get();
    if (renderer == nullptr) return;
    const Engine::Ref<ChallengeLocation> self(this);
    // Holds its own copy of the hit, which has already left the queue, and a reference to the
    // screen, which may be gone when the animation ends.
    const auto landed = [self, hit] {
        Engine::Log::Info("[CreateUpdateFieldEndDelegate]");
        ChallengeLocation* screen = self.Get();
        if (screen == nullptr) return;
        if (Locations::FieldController* field = screen->Field.Get()) field->DisplayFieldItem(hit.PawnDesc, false);
        if (ChallengeBuildHud* hud = screen->challengeBuildHud.Get()) hud->StartRoutine(hud->FlyRoutine(hit.Position, 1));
    };
    Engine::GameObject* original = rocketSuccessTemplate.Get();
    if (original == nullptr) {
        landed();
        return;
    }
    Engine::GameObject* rocket = Engine::Object::Instantiate(*original, &renderer->GetGameObject());
    rocket->SetActive(true);
    FX::FlyRules::PlaceAt(*rocket, renderer->GetFieldItemSlotCoords(hit.Position));
    WhenAnimationCompletes(*rocket, landed);
}

// Entry point for taps on widgets and for automatic fire alike. ReverseTeam sends an affordable
// build only after the launch animation; the other cases send it immediately.
void ChallengeLocation::OnBuildWidgetTrigger(int value) {
    const Locations::FieldItemPosition position{value};
    Engine::Log::InfoF("[ChallengeLocation] [OnBuildWidgetTrigger] Position {0}", position.ToString());
    if (challenges == nullptr) return;
    std::int32_t cost = 0;
    // A negative index is clamped to 0 for the cast and then rejected by the second test, so -1
    // never counts as affordable. The call stands first so that `cost` is filled in.
    const bool enough = IsScoreEnoughForField(static_cast<std::size_t>(std::max(0, position.Index())), cost) && position.Index() >= 0;
    if (type == EChallengeType::ReverseTeam && enough) {
        const auto launched = [self = Engine::Ref<ChallengeLocation>(this), position, cost] {
            Engine::Log::Info("[CreateRocketStartedDelegate]");
            ChallengeLocation* screen = self.Get();
            if (screen == nullptr || screen->challenges == nullptr) return;
            // The hit is stored before BuildItem, so it is already waiting when the changed record
            // comes back, however quickly that happens.
            screen->attackDatas.push_back({{}, position, cost});
            screen->challenges->BuildItem(screen->challengeId, position);
        };
        ChallengeAttackButton* button = attackButton.Get();
        // Without the rocket or the button it starts from, the attack still goes out, just without
        // the launch animation.
        if (rocketFlyTemplate.Get() == nullptr || button == nullptr) {
            launched();
            return;
        }
        Engine::GameObject* rocket = Engine::Object::Instantiate(*rocketFlyTemplate.Get(), &button->GetGameObject());
        rocket->SetActive(true);
        WhenAnimationCompletes(*rocket, launched);
        return;
    }
    // Reverse has no launch animation but stores its hit for ShowField as well. Taps that cannot
    // be paid for also reach BuildItem, without a stored hit.
    if (type == EChallengeType::Reverse && enough) attackDatas.push_back({{}, position, cost});
    challenges->BuildItem(challengeId, position);
}

// While automatic fire is on, a tap only stops it and launches nothing.
void ChallengeLocation::OnFastClick() {
    if (attackButtonLongSwitchedOn) {
        StopAutoFire();
        return;
    }
    if (Locations::FieldController* renderer = Field.Get()) OnBuildWidgetTrigger(renderer->GetRandomFieldSlotPosition().value);
}

// Each switch-on starts again from the slowest pace; a repeat while already on is ignored, so the
// pace is not reset.
void ChallengeLocation::OnLongClick() {
    if (attackButtonLongSwitchedOn) return;
    attackButtonLongSwitchedOn = true;
    attackTime = maxAttackTime;
    StartRoutine(AutoFireRoutine());
}

// Clears both the flag that keeps the routine looping and the button's own state, so the two agree
// whoever stops the fire.
void ChallengeLocation::StopAutoFire() {
    attackButtonLongSwitchedOn = false;
    if (ChallengeAttackButton* button = attackButton.Get()) button->SetLongSwitchedOff();
}

Engine::Routine ChallengeLocation::AutoFireRoutine() {
    while (attackButtonLongSwitchedOn) {
        // Fire while the tokens suffice for the first slot; stop once they do not.
        if (!IsScoreEnoughForField(0)) {
            StopAutoFire();
            co_return;
        }
        if (Locations::FieldController* renderer = Field.Get()) OnBuildWidgetTrigger(renderer->GetRandomFieldSlotPosition().value);
        co_await Engine::WaitForSeconds(attackTime);
        // The shots speed up to a limit: with a maximum of 1.0, a step of 0.2 and a minimum of
        // 0.5, the waits would be 1.0, 0.8, 0.6, 0.5 and then 0.5 throughout.
        attackTime = std::max(minAttackTime, attackTime - attackTimeStep);
    }
}

}  // namespace Varko::Challenge
