#pragma once
// The pop-up that presents one claimable reward of a challenge's track and claims it.

#include "core/features/ChallengeId.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Features {
class IChallenges;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Challenge::View {

class ChallengeClaimRewardScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(ChallengeClaimRewardScreen)
    ChallengeClaimRewardScreen() = default;
    ChallengeClaimRewardScreen(const ChallengeClaimRewardScreen& other)
        : WindowBaseView(other), itemOrBonusView(other.itemOrBonusView) {}

    /// The module outlives the pop-up.
    void Init(Features::IChallenges& challenges, Features::ChallengeId challengeId, const BrisenKovald::Server::ItemOrBonus& reward,
              bool isPremium);
    /// Bound to the button: claims the next reward of its line.
    void ClaimReward();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemOrBonusView;

private:
    Features::IChallenges* challenges = nullptr;
    Features::ChallengeId challengeId;
    bool isPremium = false;
};

}  // namespace Varko::Challenge::View
