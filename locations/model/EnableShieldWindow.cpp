/*
 * Fills the world shield offer once, in Start, from the installed shield list, and passes button
 * taps on to that list. The list is looked up again for each tap instead of being kept, so a tap
 * after it has gone does nothing.
 */
#include "locations/model/EnableShieldWindow.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "widgets/items/ItemUnitView.h"
#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "locations/model/ILocationsViewContext.h"
#include "locations/model/IShieldTools.h"
#include "locations/model/LocationShieldList.h"

namespace Varko::Locations {

using BrisenKovald::Enums::ItemType;

// Points the references at the copy's own children; otherwise a cloned window would write into the
// widgets of its source.
void EnableShieldWindow::OnCloned(const Engine::CloneMap& map) {
    price = map.Map(price);
    captionText1 = map.Map(captionText1);
    captionText2 = map.Map(captionText2);
}

void EnableShieldWindow::Start() {
    LocationShieldList* shields = InstalledShieldListOrNull();
    const bool noPrice = shields == nullptr || (shields->PriceType() == ItemType::none && shields->AltCost().IsEmpty());
    if (noPrice) {
        Engine::Object::Destroy(&GetGameObject());
        // Must leave here, because `shields` may be null and is dereferenced below.
        return;
    }
    const auto altCost = shields->AltCost();
    // With shield tools as the main price, none owned and an alternative price set, this sends
    // true if the shield is available and can be bought; owning one tool makes it false.
    buyForSomething.Invoke(shields->Available() && shields->CanBuy() && shields->PriceType() == ItemType::toolLocationShield &&
                           shields->Player().ToolAmount(ItemType::toolLocationShield) <= 0 && !altCost.IsEmpty());
    if (auto* view = price.Get()) {
        view->SetItemType(altCost.ItemType());
        view->SetItemCount(altCost.Num());
    }
    // 5400 s reads "1.5", 86400 s "24": the shortest decimal form.
    const std::string hours = Engine::Format("{0}", static_cast<double>(shields->DurationSec()) / 3600.0);
    for (auto* caption : {captionText2.Get(), captionText1.Get()}) {
        if (caption != nullptr) caption->SetFormatItem(Framework::TextFormatItem::FromRawText("hours", hours));
    }
}

void EnableShieldWindow::OnGreenButton() {
    if (LocationShieldList* shields = InstalledShieldListOrNull()) shields->TryEnableShield();
}

void EnableShieldWindow::OnAltButton() {
    if (LocationShieldList* shields = InstalledShieldListOrNull()) shields->TryBuyShield();
}

}  // namespace Varko::Locations
