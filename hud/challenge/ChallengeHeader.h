#pragma once
// The HUD's header inside a challenge: the tokens held, the reward track, and the announcement of a
// reward that can be claimed.

#include <cstdint>
#include <string>
#include <vector>

#include "core/features/ChallengeId.h"
#include "core/features/ChallengeRecords.h"
#include "core/features/IChallengeTokenCounter.h"
#include "core/modules/IData.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "hud/bars/BarSync.h"

namespace Engine {
class Animator;
}
namespace Varko::Core {
class ActionQueue;
}
namespace Varko::Features {
class IChallenges;
}
namespace Varko::Framework {
class IActors;
}

namespace Varko::Hud {

class CoinsCounter;
class RewardsChallengeBar;

/// Follows the location and reward records of the challenge shown (`IChallenges::LastNavigatedTo`
/// when it is created) through the observer register while enabled, under the bar-sync rule (the
/// reward bar's count holds the sync; the token counter's does not). The background's bool
/// "Active" is on while a reward can be claimed or the challenge ended without a battle pass. A
/// reward that becomes claimable is announced once, at the end of the bar's count: the checkpoint
/// template and the trigger "Checkpoint", queued until no animation or pop-up runs. One that was
/// claimable when the header appeared is not announced.
class ChallengeHeader final : public Framework::GameBehaviour,
                              public Features::IChallengeTokenCounter,
                              public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeLocationRecord>,
                              public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord> {
public:
    ENGINE_CLONEABLE(ChallengeHeader)

    ChallengeHeader() = default;
    ChallengeHeader(const ChallengeHeader& other);

    // Location records.
    void OnDataChanged(const Features::ChallengeId& id, const Features::ChallengeLocationRecord& info,
                       const Features::ChallengeLocationRecord& prevOrDefault) override;
    void OnDataRemoved(const Features::ChallengeId&, const Features::ChallengeLocationRecord&) override {}
    /// (location observer, this), (reward observer, this).
    [[nodiscard]] std::vector<Framework::ActorDeclaration> ActorDecl() override;
    // Reward records.
    void OnDataChanged(const Features::ChallengeId& id, const Features::ChallengeRewardRecord& info,
                       const Features::ChallengeRewardRecord& prevOrDefault) override;
    void OnDataRemoved(const Features::ChallengeId&, const Features::ChallengeRewardRecord&) override {}

    /// Counts the token counter up by `tokensToAdd` over `animTime` seconds (the token win effect).
    void AddCountAnimated(std::int32_t tokensToAdd, float animTime) override;
    /// Bound to the header: queues the challenge's reward window.
    void OnClick();

    [[nodiscard]] Features::ChallengeId ShownChallenge() const { return challengeId; }
    [[nodiscard]] bool HasRewardsToClaimPrev() const { return hasRewardsToClaimPrev; }

    /// Instantiated under the header when a reward becomes claimable.
    std::string newCheckpointTemplate;
    Engine::Ref<RewardsChallengeBar> rewardsBar;
    Engine::Ref<CoinsCounter> tokensCounter;
    /// Bool "Active", trigger "Checkpoint".
    Engine::Ref<Engine::Animator> backAnim;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool SyncAllowed() const;
    [[nodiscard]] bool RewardClaimable() const;
    [[nodiscard]] bool ShowHeaderAnimatedCondition() const;
    /// The challenge's location and reward records; false when either is missing.
    [[nodiscard]] bool Records(Features::ChallengeLocationInfo& location, Features::ChallengeRewardInfo& reward) const;
    void ResetTotalCount();
    void UpdateAnimations();
    void FastPaint();
    void SyncViewWithServerAnimated();
    void OnAnimateComplete();
    void ShowCheckpoint();

    Framework::IActors* actors = nullptr;
    Features::IChallenges* challenges = nullptr;
    Core::ActionQueue* actionQueue = nullptr;
    BarSync bars;
    Features::ChallengeId challengeId;
    bool hasRewardsToClaimPrev = false;
    bool registered = false;
    /// The id of the completion listener on the counter while enabled; 0 while disabled.
    std::uint64_t animCompleteId = 0;
};

}  // namespace Varko::Hud
