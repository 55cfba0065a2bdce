/*
 * Passes the selected state through to a tab that may be missing: reads then give false and writes
 * do nothing.
 */
#include "shop/windows/TabReference.h"

#include "shop/windows/TabView.h"

namespace Varko::Shop {

void TabReference::OnCloned(const Engine::CloneMap& map) { tabView = map.Map(tabView); }

bool TabReference::Selected() const {
    const TabView* tab = tabView.Get();
    return tab != nullptr && tab->Selected();
}

void TabReference::SetSelected(bool value) {
    if (TabView* tab = tabView.Get()) tab->SetSelected(value);
}

}  // namespace Varko::Shop
