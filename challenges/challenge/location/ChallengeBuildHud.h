/*
 * Declares a stage behaviour that turns record changes of one challenge, and taps sent up from its
 * widgets, into a widget set and token flights. The challenge id taken on start filters the
 * notifications, and the variant decides which template is used and whether a rising score flies.
 * The flags link the notification methods to Update, which does the visible work.
 */
#pragma once
// The widget layer over a challenge's field: a build widget (Common) or an attack target
// (ReverseTeam) per building, and the tokens a build earns flying to the challenge header.

#include <cstdint>
#include <utility>
#include <vector>

#include "challenges/challenge/location/ChallengeFieldLook.h"
#include "core/features/ChallengeRecords.h"
#include "core/modules/IData.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "locations/build/IBuildWidgetObservers.h"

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

class ChallengeLocation;

class ChallengeBuildHud final : public Framework::StageBehaviour,
                                public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeLocationRecord>,
                                public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord>,
                                public Locations::IBuildWidgetTriggerObserver {
public:
    ENGINE_CLONEABLE(ChallengeBuildHud)
    using LocationRecord = Features::ChallengeLocationRecord;
    using RewardRecord = Features::ChallengeRewardRecord;

    ChallengeBuildHud() = default;
    /// A copy starts without widgets and registration.
    ChallengeBuildHud(const ChallengeBuildHud& other);

    // Supplies the field whose slots place the widgets. It does not request a rebuild, so call it
    // before the first Update after the start.
    void Init(ChallengeLocation& owner);
    void OnBuildWidgetTrigger(int position) override;
    /// `numFlyers` tokens (at most `maxFlyers`) from the slot to the header, `flyDelay` apart.
    Engine::Routine FlyRoutine(Locations::FieldItemPosition position, std::int32_t numFlyers);
    /// The widgets shown, in slot order.
    [[nodiscard]] std::vector<Engine::GameObject*> Widgets() const;

    std::vector<Framework::ActorDeclaration> ActorDecl() override;
    void OnDataChanged(const Features::ChallengeId& id, const LocationRecord&, const LocationRecord&) override;
    void OnDataRemoved(const Features::ChallengeId&, const LocationRecord&) override {}
    void OnDataChanged(const Features::ChallengeId& id, const RewardRecord&, const RewardRecord&) override;
    void OnDataRemoved(const Features::ChallengeId&, const RewardRecord&) override {}
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> buildWidgetTemplate;
    Engine::Ref<Engine::GameObject> attackWidgetTemplate;
    float flyDuration = 0.3F;
    float flyDelay = 0.25F;
    // Limits each FlyRoutine call, not the number of tokens in the air: two overlapping calls can
    // show six.
    std::int32_t maxFlyers = 3;
    Engine::Ref<Engine::GameObject> flyerTemplate;
    Engine::Ref<Engine::GameObject> splashTemplate;

protected:
    void Awake() override;
    void OnStart() override;
    void OnSuspend() override;
    // Covers a removal without an earlier suspend; after one, `registered` is already false and
    // nothing happens.
    void OnRemovedFromStage() override { OnSuspend(); }
    void Update() override;

private:
    void RebuildWidgets();
    void Fly(Engine::Vector3 from, Engine::Vector3 to);

    Engine::Ref<ChallengeLocation> location;
    // Taken from the installed modules in Awake and not owned here. A null `challenges` turns
    // OnStart and Update into no-ops.
    Framework::IActors* actors = nullptr;
    Features::IChallenges* challenges = nullptr;
    // References rather than pointers, because a widget can be destroyed elsewhere; Widgets()
    // skips such entries.
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, Locations::FieldItemPosition>> buildWidgets;
    Features::ChallengeId challengeId;
    bool fieldItemsChanged = false;
    bool rewardChanged = false;
    bool registered = false;
    // Written by a tap, read when the score rises.
    Locations::FieldItemPosition lastBuiltPosition;
    // Last score seen; a flight shows only the gain above it.
    std::int32_t prevRewardScore = 0;
    // Settled in OnStart; stays Common for an unknown challenge.
    EChallengeType type = EChallengeType::Common;
};

}  // namespace Varko::Challenge
