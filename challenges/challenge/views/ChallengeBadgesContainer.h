#pragma once
// The row of challenge badges on the HUD: one per active or ended challenge whose badge bundle is
// loaded.

#include <map>

#include "challenges/challenge/IChallengeBadgeContainer.h"
#include "core/features/ChallengeId.h"
#include "core/features/ChallengeRecords.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Features {
class IChallenges;
}
namespace Varko::Framework {
class IActors;
}

namespace Varko::Challenge::View {

class ChallengeBadge;

/// Registered as `IChallengeBadgeContainer` while enabled; rebuilds from the records on every
/// enabling and follows the challenge module's calls in between.
class ChallengeBadgesContainer final : public Framework::GameBehaviour, public IChallengeBadgeContainer {
public:
    ENGINE_CLONEABLE(ChallengeBadgesContainer)
    ChallengeBadgesContainer() = default;
    /// A copy starts without badges.
    ChallengeBadgesContainer(const ChallengeBadgesContainer& other) : GameBehaviour(other), iconsContainer(other.iconsContainer) {}

    void UpdateChallengeBadge(Features::ChallengeId id) override;
    void RemoveChallengeBadge(Features::ChallengeId id) override;
    std::vector<Framework::ActorDeclaration> ActorDecl() override;
    [[nodiscard]] ChallengeBadge* GetBadgeByAspectOrNull(Features::ChallengeId id) const;
    void UpdateView();
    void OnCloned(const Engine::CloneMap& map) override { iconsContainer = map.Map(iconsContainer); }

    Engine::Ref<Engine::GameObject> iconsContainer;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool Wanted(Features::ChallengeId id, Features::ChallengeInfo& info);
    void UpdateBadge(Features::ChallengeId id, const Features::ChallengeInfo& info);
    void AddBadge(Features::ChallengeId id, const Features::ChallengeInfo& info);
    void DeleteBadge(Features::ChallengeId id);

    std::map<std::int32_t, Engine::Ref<ChallengeBadge>> badges;
    Framework::IActors* actors = nullptr;
    Features::IChallenges* challenges = nullptr;
    bool registered = false;
};

}  // namespace Varko::Challenge::View
