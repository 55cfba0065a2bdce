#pragma once
// What the challenge's offer and over windows share: the attack variant's headers and icon, and
// the rewards shown from a template under a container.

#include <string>
#include <vector>

#include "core/features/ChallengeId.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class GameObject;
}
namespace Varko::Features {
class IChallenges;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Challenge::View {

class ChallengeOfferWindow : public Core::WindowBaseView {
public:
    /// The reward views made by `PaintRewards`, in order.
    [[nodiscard]] std::vector<Framework::Inventory::ItemOrBonusView*> RewardViews() const;
    [[nodiscard]] Features::ChallengeId Id() const { return challengeId; }
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> bonusTemplate;
    Engine::Ref<Engine::GameObject> bnsContainer;
    std::string attackHeaderTextId;
    Engine::Ref<Engine::GameObject> attackIcon;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> headers;

protected:
    ChallengeOfferWindow() = default;
    ChallengeOfferWindow(const ChallengeOfferWindow&) = default;

    /// For an attack variant: every header shows `attackHeaderTextId` and the attack icon shows.
    void ShowAttackVariant();
    /// One copy of `bonusTemplate` per reward under `bnsContainer`, each view scaled by `scale`.
    void PaintRewards(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, float scale);

    Features::IChallenges* challenges = nullptr;
    Features::ChallengeId challengeId;
};

}  // namespace Varko::Challenge::View
