#pragma once
// A finished tournament's result: the place, the league change and the rewards, collected with
// the claim button or Escape.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusDeliveryPopup;
class ItemOrBonusPackView;
}  // namespace Varko::Framework::Inventory

namespace Varko::Tournament {

class TournamentLeaguesDesc;

/// Opened by the navigation while a cup is pending; shows the new league's cup between its
/// neighbours'. The HUD bars stay blocked while it is enabled. The claim sends Collect on the cup
/// and closes the window; the server pays the rewards, and the window's hide animation flies each
/// shown prize to the HUD (`CollectReward`).
class TournamentResultWindow final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(TournamentResultWindow)
    TournamentResultWindow();
    /// A copy holds no delivery pop-up.
    TournamentResultWindow(const TournamentResultWindow& other);
    ~TournamentResultWindow() override;

    void Show() override;
    /// The claim button's and the Escape key's handler.
    void Claim();
    /// Flies the prize shown by view `viewIndex` to the HUD, through a delivery pop-up opened on
    /// the first call (which holds the bars until its last carrier lands). Nothing for an index
    /// outside the shown views or a view without an icon or prize.
    void CollectReward(int viewIndex);
    void OnCloned(const Engine::CloneMap& map) override;
    /// The text id of the league change shown.
    [[nodiscard]] const std::string& DescriptionTextId() const { return descriptionTextId; }

    Engine::Ref<Framework::TextFormatEntity> placeTextFormat;
    Engine::Ref<Framework::TextFormatEntity> descTextFormat;
    std::string descNormal;
    std::string descPromotedToNextLeague;
    std::string descReducedToPrevLeague;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> prizeView;
    Engine::Ref<Engine::Button> buttonClaim;
    Engine::Ref<Engine::Image> leagueIcon;
    Engine::Ref<Engine::Image> leagueIconPrevious;
    Engine::Ref<Engine::Image> leagueIconNext;
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowLeagues(std::int32_t league, std::int32_t maxLeague);

    std::shared_ptr<const TournamentLeaguesDesc> leaguesDesc;
    std::string descriptionTextId;
    bool barsBlocked = false;
    Engine::SubscriptionId claimClick = 0;
};

}  // namespace Varko::Tournament
