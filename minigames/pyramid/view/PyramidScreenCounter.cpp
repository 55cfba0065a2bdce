/*
 * Keeps one tally and its label; the value is stored first, so listeners of `evValueChanged` read
 * the new count, and they are called even when no label is set.
 */
#include "minigames/pyramid/view/PyramidScreenCounter.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"

namespace Varko::Pyramid {

void PyramidScreenCounter::SetCount(std::int64_t value) {
    count = value;
    if (auto* label = text.Get()) {
        label->SetData(count != 0 ? "+{text}" : "--", {Framework::TextFormatItem::FromRawText("text", std::to_string(count))});
    }
    evValueChanged.Invoke();
}

void PyramidScreenCounter::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    text = map.Map(text);
}

}  // namespace Varko::Pyramid
