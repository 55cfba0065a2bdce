/*
 * Stores the count, then announces availability before the text; zero or less is unavailable but
 * still sends its number.
 */
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseCounter.h"

#include "assets/text/TextFormatItem.h"

namespace Varko::Shuffle::View {

void ShuffleChipPurchaseCounter::Show(std::int32_t count) {
    shown = count;
    isAvailable.Invoke(count > 0);
    updateCount.Invoke(Framework::TextFormatItem::FromNumber("text", count, 0));
}

}  // namespace Varko::Shuffle::View
