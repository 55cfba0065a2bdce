#pragma once
// What the two prize windows of a finished mini-tournament share: the shown rewards and their
// flight to the HUD.

#include <vector>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Framework::Inventory {
class ItemOrBonusDeliveryPopup;
class ItemOrBonusPackView;
}  // namespace Varko::Framework::Inventory

namespace Varko::MiniTournament {

/// The controller has already sent Collect on the cup when it opens the window; collecting only
/// plays the delivery of the shown rewards to the HUD.
class MiniTournamentPrizeWindow : public Core::WindowBaseView {
public:
    /// Flies each shown reward in order from its icon to the HUD through one delivery pop-up
    /// (opened by the first, holding the bars until its last carrier lands); stops at the first
    /// view without an icon or a reward.
    void CollectRewards();
    /// The collect button's handler: collects, then the window hides and goes.
    void CollectAndClose();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;

protected:
    MiniTournamentPrizeWindow() = default;
    /// A copy holds no delivery pop-up.
    MiniTournamentPrizeWindow(const MiniTournamentPrizeWindow& other) : WindowBaseView(other), itemOrBonusPackView(other.itemOrBonusPackView) {}
    void ShowRewards(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards);
};

}  // namespace Varko::MiniTournament
