#pragma once
// The analytics design events the shop's windows send.

#include <string>
#include <string_view>

namespace Varko::Shop {

/// "payments:shop_" + the page id + ":" + the step, value 0; nothing while analytics is unlinked.
void SendShopPageEvent(std::string_view pageId, std::string_view step);

}  // namespace Varko::Shop
