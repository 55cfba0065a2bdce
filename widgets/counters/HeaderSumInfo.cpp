/*
 * Turns the ticker's fractional count into a label item at each repaint, doing nothing without a
 * label.
 */
#include "widgets/counters/HeaderSumInfo.h"

#include <cstdint>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"

namespace Varko::Bandit {

void HeaderSumInfo::Render() {
    ViewTicker::Render();
    Framework::TextFormatEntity* label = text.Get();
    if (label == nullptr) return;
    // Truncated before the zero test, so 0.9 and -0.9 both show `zeroString`, while 1.9 shows 1.
    const auto shown = static_cast<std::int64_t>(currentCount);
    label->SetFormatItem(shown != 0 ? Framework::TextFormatItem::FromNumber("text", shown, 0)
                                    : Framework::TextFormatItem::FromRawText("text", zeroString));
}

void HeaderSumInfo::OnCloned(const Engine::CloneMap& map) {
    ViewTicker::OnCloned(map);
    text = map.Map(text);
}

}  // namespace Varko::Bandit
