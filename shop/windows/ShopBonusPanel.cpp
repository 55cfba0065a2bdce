/*
 * Matches each bonus view's active state to the shop's bonus registry. Added and removed events
 * merely request a redraw; the redraw then compares the registry with the views and starts a show
 * or a hide. Switching an object off is left to the view's done event, so the hide animation can
 * play out first.
 */
#include "shop/windows/ShopBonusPanel.h"

#include "core/features/IBonusHolder.h"
#include "engine/scene/GameObject.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopBonusView.h"
#include "shop/windows/ShopLotViewBase.h"

namespace Varko::Shop::View {

using BrisenKovald::Enums::BonusType;

namespace {

// Null when there is no shop; the panel then subscribes to nothing and treats the bonuses as
// absent.
Features::IBonusHolder* HolderOrNull() {
    ShopController* shop = ShopLotViewBase::ShopOrNull();
    return shop != nullptr ? &shop->BonusHolder() : nullptr;
}

}  // namespace

void ShopBonusPanel::OnCloned(const Engine::CloneMap& map) {
    for (auto& ref : bonuses) ref = map.Map(ref);
}

void ShopBonusPanel::OnExpose() {
    StateComponent::OnExpose();
    // Kept until disposal, so the subscription ids are given back to the same registry that issued
    // them.
    holder = HolderOrNull();
    if (holder == nullptr) return;
    // Bonuses of other types cannot change this panel, so they cause no redraw.
    auto handler = [this](BonusType type) {
        if (type == BonusType::ShopFactor || type == BonusType::ShopCost) InvalidateState();
    };
    addedId = holder->EvAdded.Subscribe(handler);
    removedId = holder->EvRemoved.Subscribe(handler);
}

void ShopBonusPanel::OnDispose() {
    if (holder != nullptr) {
        holder->EvAdded.Unsubscribe(addedId);
        holder->EvRemoved.Unsubscribe(removedId);
    }
    holder = nullptr;
    StateComponent::OnDispose();
}

void ShopBonusPanel::OnEnable() {
    InvalidateState();
    StateComponent::OnEnable();
}

void ShopBonusPanel::OnUpdateState() {
    for (const auto& ref : bonuses) {
        ShopBonusView* view = ref.Get();
        if (view == nullptr) continue;
        const auto bonus = holder != nullptr ? holder->TryGetOneBonus(view->BonusType()) : std::nullopt;
        Engine::GameObject& object = view->GetGameObject();
        // Acts only where the bonus and the object disagree. A bonus with an active object, or no
        // bonus with an inactive one, changes nothing, so repeated redraws do not restart an
        // animation.
        if (bonus && !object.ActiveSelf()) {
            object.SetActive(true);
            view->SetBonus(bonus);
            // Subscribed when the show begins, though the event comes at the end of a later hide.
            if (view->Show()) view->DoneEvent.Subscribe(this, [this](ShopBonusView& done) { OnBonusViewDone(done); });
        } else if (!bonus && object.ActiveSelf()) {
            view->Hide();
        }
    }
}

void ShopBonusPanel::OnBonusViewDone(ShopBonusView& view) {
    // Pairs with the subscription made on showing; the next activation subscribes afresh.
    view.DoneEvent.Unsubscribe(this);
    view.GetGameObject().SetActive(false);
}

}  // namespace Varko::Shop::View
