/*
 * Ties a view to the installed bank: enabling subscribes and draws once, disabling or destruction
 * lets go.
 */
#include "shop/piggybank/view/PiggyBankView.h"

#include "shop/IShopViewContext.h"
#include "shop/piggybank/PiggyBankActor.h"

namespace Varko::PiggyBank {

PiggyBankView::~PiggyBankView() { Stop(); }

PiggyBankActor* PiggyBankView::Actor() { return Shop::InstalledPiggyBankOrNull(); }

void PiggyBankView::OnEnable() {
    // Enabling twice in a row would otherwise overwrite the ids and leave the first subscriptions
    // running.
    Stop();
    followed = Actor();
    if (followed != nullptr) {
        updatedId = followed->EvUpdated.Subscribe([this] { UpdateView(); });
        collectedId = followed->EvCollected.Subscribe(
            [this](const std::vector<BrisenKovald::Server::ItemOrBonus>& items) { OnCollected(items); });
    }
    // Runs without a bank too, so UpdateView must cope with a null actor.
    UpdateView();
}

void PiggyBankView::OnDisable() { Stop(); }

void PiggyBankView::Stop() {
    if (followed != nullptr && followed == Actor()) {
        followed->EvUpdated.Unsubscribe(updatedId);
        followed->EvCollected.Unsubscribe(collectedId);
    }
    followed = nullptr;
    updatedId = 0;
    collectedId = 0;
}

}  // namespace Varko::PiggyBank
