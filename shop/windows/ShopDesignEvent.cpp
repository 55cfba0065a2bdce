/*
 * Builds the id of a page event, "payments:shop_main:open" for "main" and "open", and passes it to
 * the linked callback.
 */
#include "shop/windows/ShopDesignEvent.h"

#include "popups/context/GameLinks.h"

namespace Varko::Shop {

void SendShopPageEvent(std::string_view pageId, std::string_view step) {
    if (!Core::GameLinks::designEvent) return;
    std::string id = "payments:shop_";
    id.append(pageId).append(":").append(step);
    Core::GameLinks::designEvent(id, 0.0F);
}

}  // namespace Varko::Shop
