/*
 * Keeps a layer of widgets over the location's field and plays the flight of earned tokens. Data
 * notifications only raise flags, and Update does the rebuild or starts the flight, so several
 * changes before one Update cost a single rebuild. Slot coordinates come from the location handed
 * over through Init. OnStart takes the score baseline against which later rewards are measured,
 * and OnBuildWidgetTrigger remembers the slot from which their tokens take off.
 */
#include "challenges/challenge/location/ChallengeBuildHud.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

#include "challenges/challenge/location/ChallengeLocation.h"
#include "challenges/challenge/views/ChallengeModules.h"
#include "core/features/IChallengeTokenCounter.h"
#include "core/features/IChallenges.h"
#include "core/modules/IActors.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "locations/field/FieldController.h"
#include "popups/context/GameLinks.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::Challenge {

namespace {
using LocationObserver = Framework::IDataObserver<Features::ChallengeId, Features::ChallengeLocationRecord>;
using RewardObserver = Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord>;
using Framework::Inventory::TransformSpace;
}  // namespace

// Copying `registered` as true would make the copy's OnStart skip RegisterActors, and copying
// `buildWidgets` would let its first rebuild destroy the source's widgets. A new configurable
// field has to be added to this list.
ChallengeBuildHud::ChallengeBuildHud(const ChallengeBuildHud& other)
    : StageBehaviour(other),
      buildWidgetTemplate(other.buildWidgetTemplate),
      attackWidgetTemplate(other.attackWidgetTemplate),
      flyDuration(other.flyDuration),
      flyDelay(other.flyDelay),
      maxFlyers(other.maxFlyers),
      flyerTemplate(other.flyerTemplate),
      splashTemplate(other.splashTemplate),
      location(other.location) {}

void ChallengeBuildHud::OnCloned(const Engine::CloneMap& map) {
    buildWidgetTemplate = map.Map(buildWidgetTemplate);
    attackWidgetTemplate = map.Map(attackWidgetTemplate);
    flyerTemplate = map.Map(flyerTemplate);
    splashTemplate = map.Map(splashTemplate);
    location = map.Map(location);
}

// Each cast selects the base subobject that belongs to the type index beside it, so the pairs must
// stay matched.
std::vector<Framework::ActorDeclaration> ChallengeBuildHud::ActorDecl() {
    return {{std::type_index(typeid(LocationObserver)), static_cast<LocationObserver*>(this)},
            {std::type_index(typeid(RewardObserver)), static_cast<RewardObserver*>(this)}};
}

void ChallengeBuildHud::Awake() {
    StageBehaviour::Awake();
    const View::ChallengeModules modules = View::ChallengeModules::Installed();
    actors = modules.actors;
    challenges = modules.challenges;
    ChallengeFieldLook::RegisterTriggerMessage();
}

void ChallengeBuildHud::Init(ChallengeLocation& owner) { location = Engine::Ref<ChallengeLocation>(&owner); }

void ChallengeBuildHud::OnStart() {
    if (challenges == nullptr) return;
    if (actors != nullptr && !registered) {
        actors->RegisterActors(*this);
        registered = true;
    }
    challengeId = challenges->LastNavigatedTo();
    Features::ChallengeRewardInfo reward;
    challenges->RewardInfo(challengeId, reward);
    // Points earned before the start must not fly: with 40 stored here, a later score of 42 sends
    // two tokens.
    prevRewardScore = reward.Score;
    // Requests the first build without waiting for a data change. Leaving it to Update also gives
    // the location's OnStart a chance to call Init first.
    fieldItemsChanged = true;
    Features::ChallengeInfo info;
    type = challenges->ChallengeInfo(challengeId, info) ? ChallengeFieldLook::TypeOf(info.Style) : EChallengeType::Common;
}

// Also runs on removal from the stage; the flag makes a second call do nothing.
void ChallengeBuildHud::OnSuspend() {
    if (actors != nullptr && registered) actors->UnregisterActors(*this);
    registered = false;
}

void ChallengeBuildHud::OnDataChanged(const Features::ChallengeId& id, const LocationRecord&, const LocationRecord&) {
    if (id == challengeId) fieldItemsChanged = true;
}

// The records passed in are not read; Update asks for the current score, so several notifications
// merge into one difference.
void ChallengeBuildHud::OnDataChanged(const Features::ChallengeId& id, const RewardRecord&, const RewardRecord&) {
    if (id == challengeId) rewardChanged = true;
}

// The tap and the score it earns arrive separately, so the slot is kept until Update sees the
// score rise. If two taps come before that, the whole gain flies from the second slot.
void ChallengeBuildHud::OnBuildWidgetTrigger(int position) {
    lastBuiltPosition = Locations::FieldItemPosition{position};
    Engine::Log::InfoF("[ChallengeBuildHud] [OnBuildWidgetTrigger] Position {0}", lastBuiltPosition.ToString());
}

void ChallengeBuildHud::Update() {
    if (challenges == nullptr) return;
    if (fieldItemsChanged) {
        // Cleared before the work, so a change reported during the rebuild is kept for the next
        // frame.
        fieldItemsChanged = false;
        RebuildWidgets();
    }
    if (rewardChanged) {
        rewardChanged = false;
        Features::ChallengeRewardInfo reward;
        if (challenges->RewardInfo(challengeId, reward)) {
            const std::int32_t previous = prevRewardScore;
            // The baseline also follows a falling score and the other variants: 10, 7, 9 flies two
            // tokens at the last step. Outside Common the flights are started by
            // ChallengeLocation::AnimateHit instead.
            prevRewardScore = reward.Score;
            if (previous < reward.Score && type == EChallengeType::Common) {
                StartRoutine(FlyRoutine(lastBuiltPosition, reward.Score - previous));
            }
        }
    }
}

// Replaces the whole set rather than updating it. The old widgets go before the checks, so an
// ended challenge, an absent record or an absent field leaves the layer empty.
void ChallengeBuildHud::RebuildWidgets() {
    for (auto& [widget, position] : buildWidgets) {
        if (Engine::GameObject* object = widget.Get()) Engine::Object::Destroy(object);
    }
    buildWidgets.clear();
    Features::ChallengeInfo info;
    Features::ChallengeLocationInfo field;
    if (!challenges->ChallengeInfo(challengeId, info) || !challenges->LocationInfo(challengeId, field)) return;
    if (info.Status() == Features::ChallengeStatus::Ended) return;
    ChallengeLocation* owner = location.Get();
    Locations::FieldController* renderer = owner != nullptr ? owner->Field.Get() : nullptr;
    // Reverse shares the build widget with Common; only ReverseTeam shows attack targets.
    Engine::GameObject* original = (type == EChallengeType::ReverseTeam ? attackWidgetTemplate : buildWidgetTemplate).Get();
    if (renderer == nullptr || original == nullptr) return;
    // Items beyond the field's slots get no widget: six items on five slots give five. A negative
    // slot count is raised to 0 before the cast, which would otherwise turn it into a huge number.
    const std::size_t count = std::min(field.FieldItems.size(), static_cast<std::size_t>(std::max(0, renderer->NumFieldItemSlots())));
    for (std::size_t i = 0; i < count; ++i) {
        const Features::ChallengeFieldItemDesc& item = field.FieldItems[i];
        Engine::GameObject* widget = Engine::Object::Instantiate(*original, &GetGameObject());
        widget->SetActive(true);
        // The place comes from the item's own position, not from its index in the list.
        FX::FlyRules::PlaceAt(*widget, renderer->GetFieldItemSlotCoords(item.Position));
        for (auto* observer : widget->GetComponents<Locations::IFieldItemPositionObserver>()) observer->OnFieldItemPositionChange(item.Position);
        for (auto* observer : widget->GetComponents<Locations::IBuildCostObserver>()) observer->OnBuildCostChange(item.Cost);
        buildWidgets.emplace_back(Engine::Ref<Engine::GameObject>(widget), item.Position);
    }
}

std::vector<Engine::GameObject*> ChallengeBuildHud::Widgets() const {
    std::vector<Engine::GameObject*> widgets;
    for (const auto& [widget, position] : buildWidgets) {
        if (Engine::GameObject* object = widget.Get()) widgets.push_back(object);
    }
    return widgets;
}

// Both end points are read once at the start, so all tokens of one call share them even if the
// header moves meanwhile. Without a field the tokens start at the hud itself, and without a tagged
// header they end there.
Engine::Routine ChallengeBuildHud::FlyRoutine(Locations::FieldItemPosition position, std::int32_t numFlyers) {
    ChallengeLocation* owner = location.Get();
    Locations::FieldController* renderer = owner != nullptr ? owner->Field.Get() : nullptr;
    const Engine::Vector3 from = renderer != nullptr ? renderer->GetFieldItemSlotCoords(position) : TransformSpace::WorldPosition(GetGameObject());
    Engine::GameObject* header = Engine::GameObject::FindWithTag(Features::IChallengeTokenCounter::TAG);
    const Engine::Vector3 to = TransformSpace::WorldPosition(header != nullptr ? *header : GetGameObject());
    // A gain of 5 with `maxFlyers` 3 launches three tokens, at 0, 0.25 and 0.5 seconds with the
    // default delay. Zero or less launches none.
    const std::int32_t flyers = std::min(numFlyers, maxFlyers);
    for (std::int32_t i = 0; i < flyers; ++i) {
        if (i > 0) co_await Engine::WaitForSeconds(flyDelay);
        Fly(from, to);
    }
}

void ChallengeBuildHud::Fly(Engine::Vector3 from, Engine::Vector3 to) {
    Engine::GameObject* original = flyerTemplate.Get();
    if (original == nullptr) return;
    Engine::GameObject* flyer = Engine::Object::Instantiate(*original, &GetGameObject());
    flyer->SetActive(true);
    FX::FlyRules::PlaceAt(*flyer, from);
    // The tween callbacks run after this method has returned and may outlast the flyer, so they
    // hold a reference and test it on each use instead of keeping the raw pointer.
    Engine::Ref<Engine::GameObject> piece(flyer);
    const auto alive = [piece] { return piece.Get() != nullptr; };
    const auto scale = [piece] { return piece.Get() != nullptr ? piece.Get()->GetTransform().localScale : Engine::Vector3::One(); };
    const auto setScale = [piece](Engine::Vector3 value) {
        if (Engine::GameObject* object = piece.Get()) object->GetTransform().localScale = value;
    };
    // The random bend gives tokens of the same call slightly different paths.
    auto move = Engine::Tween::Path([piece] { return piece.Get() != nullptr ? TransformSpace::WorldPosition(*piece.Get()) : Engine::Vector3{}; },
                                    [piece](Engine::Vector3 value) {
                                        if (Engine::GameObject* object = piece.Get()) FX::FlyRules::PlaceAt(*object, value);
                                    },
                                    FX::FlyRules::BentPath(from, to, Engine::Random::Range(-0.15F, 0.0F)), flyDuration, 10,
                                    Engine::PathType::CatmullRom);
    move->SetTargetAlive(alive);
    auto shrink = Engine::Tween::Scale(scale, setScale, Engine::Vector3{0.3F, 0.3F, 0.3F}, flyDuration);
    shrink->SetTargetAlive(alive);
    auto vanish = Engine::Tween::Scale(scale, setScale, Engine::Vector3{}, 0.1F);
    vanish->SetTargetAlive(alive);
    auto flight = Engine::Tween::CreateSequence();
    // Moving and shrinking run together, then the vanishing follows: 0.3 + 0.1 = 0.4 seconds with
    // the default duration.
    flight->Append(move).Join(shrink);
    flight->Append(vanish);
    flight->SetEase(Engine::Ease::InQuad);
    Core::GameLinks::PlaySfx("BanditJackpotFly");
    Engine::Ref<ChallengeBuildHud> self(this);
    // The hud may be gone by the time the token lands. The splash needs it as parent and is
    // skipped then, while the flyer is destroyed either way.
    flight->OnComplete([self, piece, to] {
        if (Core::GameLinks::startVibrationPattern) Core::GameLinks::startVibrationPattern("Selection");
        ChallengeBuildHud* hud = self.Get();
        if (hud != nullptr && hud->splashTemplate.Get() != nullptr) {
            Engine::GameObject* splash = Engine::Object::Instantiate(*hud->splashTemplate.Get(), &hud->GetGameObject());
            splash->SetActive(true);
            FX::FlyRules::PlaceAt(*splash, to);
        }
        if (Engine::GameObject* object = piece.Get()) Engine::Object::Destroy(object);
    });
}

}  // namespace Varko::Challenge
