#include "hud/bars/CoinsCounter.h"

#include <cmath>

#include "engine/ui/RichTextLabel.h"
#include "widgets/WidgetContext.h"

namespace Varko::Hud {

void CoinsCounter::OnCloned(const Engine::CloneMap& map) {
    ViewTicker::OnCloned(map);
    text = map.Map(text);
}

void CoinsCounter::Render() {
    Engine::RichTextLabel* label = text.Get();
    if (label == nullptr) return;
    // The default rounding mode rounds to nearest, ties to even.
    const auto shown = static_cast<std::int64_t>(std::nearbyint(currentCount));
    label->SetText(Framework::Widgets::FormatNumber(shown, 0));
}

}  // namespace Varko::Hud
