/*
 * Rotates random tips on a label for as long as the widget lives. Start launches one routine that
 * calls UpdateTip and then waits, and `currentText` remembers the last tip for the next draw.
 */
#include "minigames/shuffle/view/TipsWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Varko::Shuffle::View {

void TipsWidget::OnCloned(const Engine::CloneMap& map) { text = map.Map(text); }

TipsWidget::TipsWidget(const TipsWidget& other)
    : Framework::GameBehaviour(other),
      tipIds(other.tipIds),
      updateIntervalInSec(other.updateIntervalInSec),
      text(other.text),
      textFormatId(other.textFormatId),
      attemptsToPickUniqueText(other.attemptsToPickUniqueText) {}

void TipsWidget::Start() { StartRoutine(Rotate(Engine::Ref<TipsWidget>(this))); }

Engine::Routine TipsWidget::Rotate(Engine::Ref<TipsWidget> self) {
    while (TipsWidget* tips = self.Get()) {
        tips->UpdateTip();
        const float interval = tips->updateIntervalInSec;
        // An interval of 0 or less would redraw without a real pause, so 1 second is used instead.
        co_await Engine::WaitForSeconds(interval > 0 ? interval : 1.0F);
    }
}

void TipsWidget::UpdateTip() {
    if (tipIds.empty()) {
        Engine::Log::Error("[TipsWidget][UpdateTip] Empty list of tips.");
        return;
    }
    const auto draw = [this] { return tipIds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(tipIds.size())))]; };
    std::string picked = draw();
    // The first draw counts as an attempt: with 5 attempts there are at most four redraws. After
    // that a repeat is accepted, so a list of one tip does not loop forever.
    for (int attempt = 1; picked == currentText && attempt < attemptsToPickUniqueText; ++attempt) picked = draw();
    currentText = picked;
    if (auto* label = text.Get()) label->SetFormatItem(Framework::TextFormatItem::FromTextId(textFormatId, currentText));
}

}  // namespace Varko::Shuffle::View
