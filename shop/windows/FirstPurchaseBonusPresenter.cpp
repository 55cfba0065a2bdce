/*
 * Finds the matching bonus anew on each redraw and passes it to the bonus view. OnExpose takes the
 * bonus holder from the shop and listens for added and removed bonuses; OnDispose ends both
 * subscriptions and forgets the holder.
 */
#include "shop/windows/FirstPurchaseBonusPresenter.h"

#include "assets/text/TextFormatEntity.h"
#include "core/features/IBonusHolder.h"
#include "engine/scene/GameObject.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/FirstPurchaseBonusView.h"
#include "shop/windows/ShopLotViewBase.h"

namespace Varko::Shop::View {

using BrisenKovald::Enums::BonusType;

void FirstPurchaseBonusPresenter::OnCloned(const Engine::CloneMap& map) { bonusView = map.Map(bonusView); }

void FirstPurchaseBonusPresenter::OnExpose() {
    StateComponent::OnExpose();
    ShopController* shop = ShopLotViewBase::ShopOrNull();
    holder = shop != nullptr ? &shop->BonusHolder() : nullptr;
    if (holder != nullptr) {
        // Serves both events. It learns only the type, not which bonus came or went, so it asks
        // for a redraw that searches again.
        auto handler = [this](BonusType type) {
            if (type == BonusType::ShopFactor) InvalidateState();
        };
        addedId = holder->EvAdded.Subscribe(handler);
        removedId = holder->EvRemoved.Subscribe(handler);
    }
    // Bonuses that were running before the subscription raise no event here, so the first search
    // is requested directly.
    InvalidateState();
}

void FirstPurchaseBonusPresenter::OnDispose() {
    if (holder != nullptr) {
        holder->EvAdded.Unsubscribe(addedId);
        holder->EvRemoved.Unsubscribe(removedId);
    }
    holder = nullptr;
    StateComponent::OnDispose();
}

void FirstPurchaseBonusPresenter::OnUpdateState() {
    std::optional<Features::BonusInfo> found;
    if (holder != nullptr) {
        for (const Features::BonusInfo& bonus : holder->TryGetBonuses(BonusType::ShopFactor)) {
            if (bonus.CustomStyle == "firstPurchase") found = bonus;
        }
    }
    FirstPurchaseBonusView* view = bonusView.Get();
    if (view == nullptr) return;
    view->GetGameObject().SetActive(found.has_value());
    // An empty result is passed on too, so the hidden view does not keep the old bonus.
    view->SetBonusAspect(found);
    view->UpdateState();
}

}  // namespace Varko::Shop::View
