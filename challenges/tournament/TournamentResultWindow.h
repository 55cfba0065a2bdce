#pragma once
// A finished tournament's result: the place, the league change and the rewards, collected with
// the claim button or Escape.

#include <string>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::Tournament {

/// Opened by the navigation while a cup is pending. The HUD bars stay blocked while it is enabled.
/// The claim sends Collect on the cup and closes the window; the server pays the rewards.
class TournamentResultWindow final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(TournamentResultWindow)

    void Show() override;
    /// The claim button's and the Escape key's handler.
    void Claim();
    /// The text id of the league change shown.
    [[nodiscard]] const std::string& DescriptionTextId() const { return descriptionTextId; }

    Engine::Ref<Framework::TextFormatEntity> placeTextFormat;
    Engine::Ref<Framework::TextFormatEntity> descTextFormat;
    std::string descNormal;
    std::string descPromotedToNextLeague;
    std::string descReducedToPrevLeague;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> prizeView;
    Engine::Ref<Engine::Button> buttonClaim;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string descriptionTextId;
    bool barsBlocked = false;
    Engine::SubscriptionId claimClick = 0;
};

}  // namespace Varko::Tournament
