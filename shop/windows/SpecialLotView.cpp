/*
 * Adds a tool-factor label to a lot view: a changed factor invalidates the state, and the redraw
 * then fills the label.
 */
#include "shop/windows/SpecialLotView.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "widgets/WidgetContext.h"

namespace Varko::Shop {

void SpecialLotView::OnCloned(const Engine::CloneMap& map) {
    ShopLotView::OnCloned(map);
    // The copy constructor took over the source's label reference, so without this step the copy
    // would keep using it.
    toolFactorFormat = map.Map(toolFactorFormat);
}

void SpecialLotView::SetToolFactor(float value) {
    if (value == toolFactor) return;
    toolFactor = value;
    InvalidateState();
}

void SpecialLotView::OnUpdateState() {
    ShopLotView::OnUpdateState();
    Framework::TextFormatEntity* label = toolFactorFormat.Get();
    if (label == nullptr) return;
    label->GetGameObject().SetActive(toolFactor > 0);
    label->SetFormatItem(Framework::TextFormatItem::FromRawText("value", Framework::Widgets::FormatNumber(toolFactor)));
}

}  // namespace Varko::Shop
