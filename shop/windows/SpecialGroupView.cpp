/*
 * Keeps one tool factor for a page of lots and, after each base redraw, hands it to those lot
 * views that turn out to be a SpecialLotView.
 */
#include "shop/windows/SpecialGroupView.h"

#include "shop/windows/SpecialLotView.h"

namespace Varko::Shop {

void SpecialGroupView::SetToolFactor(float value) {
    if (value == toolFactor) return;
    toolFactor = value;
    InvalidateState();
}

void SpecialGroupView::ApplyToolFactor(float factor) {
    for (BaseLotView* view : LotViews()) {
        if (auto* special = dynamic_cast<SpecialLotView*>(view)) special->SetToolFactor(factor);
    }
}

void SpecialGroupView::OnUpdateState() {
    ShopPageView::OnUpdateState();
    ApplyToolFactor(toolFactor);
}

}  // namespace Varko::Shop
