/*
 * Hands out the shop's popup factory as the `IShopWindows` interface, or null while there is no
 * shop controller.
 */
#include "game/contexts/FastRepairContext.h"

#include "core/features/IPlayerData.h"
#include "locations/model/LocationManager.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopPopupFactory.h"

namespace Varko::Core {

Features::IShopWindows* FastRepairContext::ShopWindowsOrNull() const { return shop ? &shop->PopupFactory() : nullptr; }

}  // namespace Varko::Core
