/*
 * Feeds a lot view's contents to its animated entry views on each update, and starts their change
 * when the lot becomes the active step. `Feed` reads the lot from the lot view and the earlier
 * contents from the neighbouring view in the column. Two fields carry state between updates: the
 * lot last fed, and whether its change has already run.
 */
#include "shop/cascade/CascadeLotContentsFeed.h"

#include <optional>

#include "engine/scene/GameObject.h"
#include "shop/cascade/CascadeGroupView.h"
#include "shop/cascade/CascadeItemOrBonusPackView.h"
#include "shop/cascade/CascadeLot.h"
#include "shop/cascade/CascadeLotView.h"
#include "shop/cascade/CascadeMainItemView.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::CascadeOffers {

namespace {

using BrisenKovald::Server::ItemUnit;

/// The lot's main entry when it is an item.
std::optional<ItemUnit> MainItem(const CascadeLot* lot) {
    if (lot == nullptr || lot->MainItemOrBonus() == nullptr || !lot->MainItemOrBonus()->IsItem()) return std::nullopt;
    return lot->MainItemOrBonus()->Item();
}

}  // namespace

// The fed lot and the change flag are left out, so a copy starts its own feeding from the
// beginning.
CascadeLotContentsFeed::CascadeLotContentsFeed(const CascadeLotContentsFeed& other)
    : GameBehaviour(other), lotView(other.lotView), packView(other.packView), mainItemView(other.mainItemView) {}

void CascadeLotContentsFeed::OnCloned(const Engine::CloneMap& map) {
    lotView = map.Map(lotView);
    packView = map.Map(packView);
    mainItemView = map.Map(mainItemView);
}

// The column runs from the last step to the head, so the step before is one position further on;
// the first follow-up lot gets the head's. Null without a column, when this view is not listed
// yet, or at the last position. The caller must have checked `lotView`.
std::shared_ptr<CascadeLot> CascadeLotContentsFeed::PreviousLot() const {
    const auto* column = lotView->GetGameObject().GetComponentInParent<CascadeGroupView>();
    if (column == nullptr) return nullptr;
    for (int position = 0; position < column->CountLotViews(); ++position) {
        if (column->GetCascadeLotView(position) != lotView.Get()) continue;
        const CascadeLotView* below = column->GetCascadeLotView(position + 1);
        return below != nullptr ? below->GetCascadeLot() : nullptr;
    }
    return nullptr;
}

void CascadeLotContentsFeed::Feed() {
    CascadeLotView* view = lotView.Get();
    if (view == nullptr) return;
    const std::shared_ptr<CascadeLot>& lot = view->GetCascadeLot();
    // Another lot in a reused view may run its change again. Holding the old lot keeps its address
    // from being reused, so comparing pointers is reliable.
    if (lot != fedLot) {
        fedLot = lot;
        changed = false;
    }
    const std::optional<ItemUnit> ownMain = MainItem(lot.get());
    CascadeMainItemView* main = mainItemView.Get();
    // Done before the `changed` exit, so the right main view stays visible after the change too.
    // Without an animated main view the plain one is left alone.
    if (Framework::Inventory::ItemOrBonusView* plain = view->mainItemOrBonusView.Get(); plain != nullptr && main != nullptr) {
        plain->GetGameObject().SetActive(!ownMain.has_value());
    }
    // After the change the entry views are no longer fed until the lot differs.
    if (changed) return;
    const bool activating = lot != nullptr && view->State() == CascadeLotViewState::Active;
    const std::shared_ptr<CascadeLot> before = activating ? PreviousLot() : nullptr;
    CascadeItemOrBonusPackView* pack = packView.Get();
    if (pack != nullptr) {
        const Framework::Inventory::ItemOrBonusPack own = lot ? lot->ItemOrBonuses() : nullptr;
        pack->SetActualPack(own);
        // Without an earlier lot both packs are the lot's own.
        pack->SetPrevPack(before ? before->ItemOrBonuses() : own);
    }
    if (main != nullptr) {
        // The number runs from the earlier count only within one item type.
        const std::optional<ItemUnit> beforeMain = MainItem(before.get());
        const bool sameType = beforeMain && ownMain && beforeMain->PackedType() == ownMain->PackedType();
        main->SetActualItem(ownMain);
        main->SetPrevItem(sameType ? beforeMain : ownMain);
    }
    // Leaves `changed` false, so a later update can still run the change once the step becomes
    // active.
    if (!activating) return;
    if (pack != nullptr) {
        // Draws the earlier contents first, which gives `Change` existing views to bubble.
        pack->UpdateState();
        pack->Change();
    }
    if (main != nullptr) {
        main->UpdateState();
        main->Change();
    }
    changed = true;
}

}  // namespace Varko::CascadeOffers
