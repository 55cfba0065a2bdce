/*
 * Forwards both questions to the console popup's statics, so the answers do not need an open
 * console window.
 */
#include "cheats/console/CheatBanditView.h"

#include "cheats/console/CheatPopup.h"

namespace Varko::Cheats {

bool CheatBanditView::HasFakeLocationForBanditView() const { return CheatPopup::HasFakeLocationForBanditView(); }

std::int32_t CheatBanditView::FakeLocationForBanditView() const { return CheatPopup::FakeLocationForBanditView(); }

}  // namespace Varko::Cheats
