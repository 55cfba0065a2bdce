/*
 * Puts granted rewards into a pack view and, on collection, hands each of that pack's item views
 * to the HUD delivery before the window hides. ShowRewards has to run first, because
 * CollectRewards keeps no reward list and walks the views the pack holds at that moment.
 */
#include "challenges/minitournament/views/MiniTournamentPrizeWindow.h"

#include "challenges/IChallengesViewContext.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::MiniTournament {

void MiniTournamentPrizeWindow::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
}

void MiniTournamentPrizeWindow::ShowRewards(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards) {
    if (Framework::Inventory::ItemOrBonusPackView* pack = itemOrBonusPackView.Get()) {
        pack->SetPack(Framework::Inventory::ItemOrBonusPackView::MakePack(rewards));
        pack->UpdateState();
    }
}

void MiniTournamentPrizeWindow::CollectRewards() {
    const Framework::Inventory::ItemOrBonusPackView* pack = itemOrBonusPackView.Get();
    if (pack == nullptr) return;
    // With no installed context the factory stays null and is still passed on to the delivery
    // call.
    auto* context = Challenges::InstalledChallengesContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->ChallengesPopUpFactoryOrNull() : nullptr;
    for (const Framework::Inventory::ItemOrBonusView* view : pack->ItemOrBonusViews()) {
        if (!Framework::Inventory::ItemOrBonusDeliveryPopup::DeliverViewToHud(deliveryPopup, factory, view)) break;
    }
}

void MiniTournamentPrizeWindow::CollectAndClose() {
    CollectRewards();
    // Keeps a window that is already hiding from starting to hide again.
    if (!Hiding()) HideAndDestroy();
}

}  // namespace Varko::MiniTournament
