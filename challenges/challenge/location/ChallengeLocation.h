#pragma once
// The challenge's own field: its buildings from the location record, the build and attack
// requests, the rockets of the attack variants and their automatic fire.

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "challenges/challenge/location/ChallengeFieldLook.h"
#include "core/features/ChallengeRecords.h"
#include "core/modules/IData.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "locations/build/IBuildWidgetObservers.h"
#include "locations/field/LocationMode.h"

namespace Engine {
class GameObject;
}
namespace Varko::Features {
class IChallenges;
}
namespace Varko::Framework {
class IActors;
}

namespace Varko::Challenge {

class ChallengeAttackButton;
class ChallengeBanditButton;
class ChallengeBuildHud;

/// A hit the server is asked for: the rocket's slot and cost, and the building to show once the
/// server confirmed it.
struct ChallengeLocationAttackData {
    Locations::FieldItemPawnDesc PawnDesc;
    Locations::FieldItemPosition Position;
    std::int32_t Cost = 0;
};

/// `IChallenges::NavigateToLocation` makes it from the style's "Location/Location"; it reads its
/// challenge from `LastNavigatedTo` when it starts and redraws on that challenge's records only.
class ChallengeLocation final : public Locations::LocationMode,
                                public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeLocationRecord>,
                                public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord>,
                                public Locations::IBuildWidgetTriggerObserver {
public:
    ENGINE_CLONEABLE(ChallengeLocation)
    using LocationRecord = Features::ChallengeLocationRecord;
    using RewardRecord = Features::ChallengeRewardRecord;

    ChallengeLocation() = default;
    /// A copy starts without its challenge, registration and pending hits.
    ChallengeLocation(const ChallengeLocation& other);

    /// Bound to the attack button's events.
    void OnFastClick();
    void OnLongClick();
    void OnBuildWidgetTrigger(int position) override;
    /// The first `index`'s cost; enough only when the tokens exceed it (the server decides).
    [[nodiscard]] bool IsScoreEnoughForField(std::size_t index, std::int32_t& cost);
    [[nodiscard]] bool IsScoreEnoughForField(std::size_t index);
    [[nodiscard]] EChallengeType Type() const { return type; }
    [[nodiscard]] bool AutoFire() const { return attackButtonLongSwitchedOn; }
    [[nodiscard]] std::size_t PendingHits() const { return attackDatas.size() + rocketStartQueue.size(); }

    std::vector<Framework::ActorDeclaration> ActorDecl() override;
    void OnDataChanged(const Features::ChallengeId& id, const LocationRecord& data, const LocationRecord& prev) override;
    void OnDataRemoved(const Features::ChallengeId&, const LocationRecord&) override {}
    void OnDataChanged(const Features::ChallengeId& id, const RewardRecord& data, const RewardRecord& prev) override;
    void OnDataRemoved(const Features::ChallengeId&, const RewardRecord&) override {}
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<ChallengeBuildHud> challengeBuildHud;
    Engine::Ref<ChallengeBanditButton> banditButton;
    Engine::Ref<ChallengeAttackButton> attackButton;
    Engine::Ref<Engine::GameObject> rocketFlyTemplate;
    Engine::Ref<Engine::GameObject> rocketSuccessTemplate;
    float maxAttackTime = 3.0F;
    float minAttackTime = 0.5F;
    float attackTimeStep = 0.5F;
    float attackDelay = 0.1F;

protected:
    void Awake() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;
    void Update() override;

private:
    void UpdateButtons();
    void ShowField(const Features::ChallengeLocationInfo& field);
    void AnimateHit(ChallengeLocationAttackData hit);
    void StopAutoFire();
    Engine::Routine AutoFireRoutine();
    /// Runs `then` when the instance's animation completes (at once without an animation).
    static void WhenAnimationCompletes(Engine::GameObject& instance, std::function<void()> then);

    bool attackButtonLongSwitchedOn = false;
    float attackTime = 0;
    float delayTimer = 0;
    Framework::IActors* actors = nullptr;
    Features::IChallenges* challenges = nullptr;
    Features::ChallengeId challengeId;
    bool fieldItemsChanged = false;
    std::map<std::int32_t, std::int32_t> prevLevels;
    std::vector<ChallengeLocationAttackData> attackDatas;
    std::deque<ChallengeLocationAttackData> rocketStartQueue;
    EChallengeType type = EChallengeType::Common;
    bool rewardChanged = false;
    bool registered = false;
};

}  // namespace Varko::Challenge
