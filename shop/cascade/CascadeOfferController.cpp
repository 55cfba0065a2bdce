/*
 * Walks the catalogue from a bought lot along its successors, gathers them into a group and queues
 * a window that offers the group. StartCascadeOfferQueue drives the path: it builds the group,
 * enqueues an action, and the action later calls ShowCascadeOffer, which creates the popup and
 * fills it. The caller's callback travels along this path and gets the popup's result on
 * deactivation, or false at once when there is no group.
 */
#include "shop/cascade/CascadeOfferController.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/bundles/IAssetProvider.h"
#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/cascade/CascadeGroup.h"
#include "shop/cascade/CascadeOfferConfig.h"
#include "shop/cascade/CascadeOfferPopup.h"
#include "shop/catalog/ShopController.h"

namespace Varko::CascadeOffers {

// The dependencies are held as references, not owned. The condition query is built once here and
// passed with each queued window.
CascadeOfferController::CascadeOfferController(Framework::Bundles::IAssetProvider& bundleManager,
                                               Core::ActionQueue& actionQueue, Shop::ShopController& shop)
    : bundleManager(bundleManager),
      actionQueue(actionQueue),
      shop(shop),
      displayCascadeOfferConditions{Core::PopUpFactory::Below1(Core::CounterID::NumNavigationTasks)} {}

bool CascadeOfferController::StartCascadeOfferQueue(const Shop::Catalog::ShopLotPtr& shopLot,
                                                    Shop::ShopLotPriceMode priceMode, double lotFactor,
                                                    Callback cascadeCallback) {
    if (shopLot) {
        Engine::Log::Info("[OfferController] [StartCascadeOfferQueue] Start LodId=$" + shopLot->InternalId());
    } else {
        Engine::Log::Info("[OfferController] [StartCascadeOfferQueue] ShopLot==null");
    }
    std::shared_ptr<CascadeGroup> group = GetCascadeGroupOrNull(shopLot, lotFactor);
    if (group && group->Count() > 0) {
        Engine::Log::InfoF("[OfferController] [StartCascadeOfferQueue] Count={0}", group->Count());
        // The wrapper tolerates an empty callback. Moving the callback here does not affect the
        // call further down, because this branch returns first.
        EnqueueCascadeOfferPopup(std::move(group), 0, priceMode, [cascadeCallback = std::move(cascadeCallback)](bool result) {
            if (cascadeCallback) cascadeCallback(result);
        });
        return true;
    }
    Engine::Log::Info("[OfferController] [StartCascadeOfferQueue] Cascade Group==null");
    if (cascadeCallback) cascadeCallback(false);
    return false;
}

std::shared_ptr<CascadeGroup> CascadeOfferController::GetCascadeGroupOrNull(const Shop::Catalog::ShopLotPtr& shopLot,
                                                                            double lotFactor) const {
    if (!shopLot) return nullptr;
    std::shared_ptr<CascadeGroup> group;
    // Seeded with the head, so a chain that returns to it is caught too. With A naming B and B
    // naming A, B is added, then A is found in the set and the walk stops with B as the one added
    // successor.
    std::set<std::string, std::less<>> seen{shopLot->InternalId()};
    const Shop::Catalog::ShopLot* current = shopLot.get();
    while (!current->NextLotId().empty()) {
        Shop::Catalog::ShopLotPtr next = shop.Catalog().GetLotOrNull(current->NextLotId());
        if (!next) break;
        if (!seen.insert(next->InternalId()).second) {
            // A chain that comes back to one of its lots would never end.
            Engine::Log::ErrorF("[CascadeOfferController] [GetCascadeGroupOrNull] NextLotId of '{0}' repeats lot '{1}'",
                                current->InternalId(), next->InternalId());
            break;
        }
        // Created at the first successor found, so a lot without one yields a null group rather
        // than an empty one. The head takes the caller's factor.
        if (!group) group = std::make_shared<CascadeGroup>(shopLot, lotFactor);
        group->Add(std::make_shared<CascadeLot>(next, 1.0));
        current = next.get();
    }
    // Runs after the last Add, so the prize is worked out with the whole chain in place.
    if (group) group->UpdatePrize();
    return group;
}

std::shared_ptr<CascadeGroup> CascadeOfferController::GetCascadeGroupOrNull(std::string_view lotId, double lotFactor) const {
    Shop::Catalog::ShopLotPtr lot = shop.Catalog().GetLotOrNull(lotId);
    return lot ? GetCascadeGroupOrNull(lot, lotFactor) : nullptr;
}

void CascadeOfferController::EnqueueCascadeOfferPopup(std::shared_ptr<CascadeGroup> group, int cascadeIndex,
                                                      Shop::ShopLotPriceMode priceMode, Callback callback) {
    // The action captures this controller, so the controller must still exist when the queue runs
    // it. The group is shared with the action and stays alive while it waits.
    actionQueue.Enqueue(Core::ActionPriority::DEFAULT, displayCascadeOfferConditions,
                        [this, group = std::move(group), cascadeIndex, priceMode, callback = std::move(callback)] {
                            ShowCascadeOffer(group, cascadeIndex, priceMode, callback);
                        });
}

CascadeOfferPopup* CascadeOfferController::ShowCascadeOffer(std::shared_ptr<CascadeGroup> group, int cascadeIndex,
                                                            Shop::ShopLotPriceMode priceMode, Callback callback) {
    const auto config = bundleManager.GetAssetOrNull<Settings::CascadeOfferConfig>(Settings::CascadeOfferConfig::PATH);
    Engine::GameObject* original = config ? config->CascadeOfferPopup() : nullptr;
    // Checked before anything is instantiated, so a missing config or template leaves no
    // half-built window behind.
    if (original == nullptr) throw std::logic_error("Cascade Offer Popup object is null. Object was not set in config");
    Engine::Log::Info("[PopUpFactory] [ShowCascadeOffer");
    Engine::GameObject& object = Core::PopUpFactory::Instantiate(*original);
    auto& popup = Core::PopUpFactory::Require<CascadeOfferPopup>(object);
    popup.SetCascadeGroup(std::move(group));
    popup.SetActiveLotIndex(cascadeIndex);
    popup.SetPriceMode(priceMode);
    // Only the address matters: it is a subscription key that stays the same for subscribing and
    // unsubscribing.
    static const char kKey = 0;
    popup.DeactivateEvent().Subscribe(&kKey, [callback = std::move(callback)](CascadeOfferPopup& window) {
        window.DeactivateEvent().Unsubscribe(&kKey);
        if (callback) callback(window.Result());
    });
    return &popup;
}

}  // namespace Varko::CascadeOffers
