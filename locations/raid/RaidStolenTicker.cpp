/*
 * Remaps the label on cloning and writes the base ticker's current count into it on Render.
 */
#include "locations/raid/RaidStolenTicker.h"

#include <limits>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"

namespace Varko::Locations {

void RaidStolenTicker::OnCloned(const Engine::CloneMap& map) {
    ViewTicker::OnCloned(map);
    text = map.Map(text);
}

void RaidStolenTicker::Render() {
    if (auto* label = text.Get()) {
        // The cast drops the fraction, so 12.9 shows as 12; digits10 is 18 here.
        label->SetFormatItem(Framework::TextFormatItem::FromNumber("amount", static_cast<std::int64_t>(CurrentCount()),
                                                                   std::numeric_limits<std::int64_t>::digits10));
    }
}

}  // namespace Varko::Locations
