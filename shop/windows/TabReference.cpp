#include "shop/windows/TabReference.h"

#include "shop/windows/TabView.h"

namespace Varko::Shop {

bool TabReference::Selected() const {
    const TabView* tab = tabView.Get();
    return tab != nullptr && tab->Selected();
}

void TabReference::SetSelected(bool value) {
    if (TabView* tab = tabView.Get()) tab->SetSelected(value);
}

}  // namespace Varko::Shop
