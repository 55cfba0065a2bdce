/*
 * Paints a count against its maximum. Render turns the base ticker's currentCount into a label, a
 * fill and one of two info lines. SetTotalCount repaints at once, while ForceAnimate leaves the
 * painting to the count it starts or extends. timer and textInfo exclude each other: each repaint
 * switches one on and the other off.
 */
#include "hud/bars/EnergyBarView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/TimerId.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "hud/HudViewContext.h"
#include "progression/player/PlayerData.h"

namespace Varko::Bandit {

namespace {
void ShowObject(const Engine::Ref<Framework::TextFormatEntity>& entity, bool shown) {
    if (Framework::TextFormatEntity* component = entity.Get()) component->GetGameObject().SetActive(shown);
}
}  // namespace

// The defaulted copy constructor leaves these references as the source view had them. A reference
// not mapped here would let the clone paint into the original's objects.
void EnergyBarView::OnCloned(const Engine::CloneMap& map) {
    text = map.Map(text);
    bar = map.Map(bar);
    timer = map.Map(timer);
    textInfo = map.Map(textInfo);
}

void EnergyBarView::SetTotalCount(int count) {
    // totalCount starts at 0, so a first call with 0 paints nothing.
    if (count == totalCount) return;
    totalCount = count;
    Render();
}

void EnergyBarView::ForceAnimate(int addedCount) {
    if (!isAnimating) {
        AnimateCount(newCount + addedCount, -1);
        return;
    }
    // Example: while counting from 40 to 45 with 42 reached, adding 5 makes the target 50 and the
    // start 42.
    newCount += addedCount;
    lastCount = currentCount;
}

void EnergyBarView::Render() {
    using Framework::TextFormatItem;
    // A maximum of 0 (no energy item yet) is an empty bar, never a division by zero.
    const double total = static_cast<double>(totalCount);
    const float fraction = totalCount > 0 ? static_cast<float>(std::min(1.0, std::max(0.0, currentCount) / total)) : 0.0F;
    const auto shown = static_cast<std::int64_t>(std::min(currentCount, total));
    if (Engine::RichTextLabel* label = text.Get()) label->SetText(std::to_string(shown) + "/" + std::to_string(totalCount));
    if (Engine::Image* image = bar.Get()) image->SetFillAmount(animationCurve ? animationCurve(fraction) : fraction);

    // Unlike the label's number, this one is not capped: at 23 of 20 the label reads 20/20 and the
    // excess is 3. The cast drops decimals, so 19.9 of 20 is still 19 and keeps the timer line.
    const auto count = static_cast<std::int64_t>(currentCount);
    if (count == totalCount) {
        if (auto* info = textInfo.Get()) info->SetFormatItem(TextFormatItem::FromTextId("text", "ui.bandit.energy_full_caption"));
        ShowObject(timer, false);
        ShowObject(textInfo, true);
    } else if (count > totalCount) {
        ShowObject(timer, false);
        ShowObject(textInfo, true);
        if (auto* info = textInfo.Get()) {
            info->SetFormatItem(TextFormatItem::FromTextId("text", "ui.bandit.energy_full_caption_overfill"));
            info->SetFormatItem(TextFormatItem::FromRawText("count", std::to_string(count - totalCount)));
        }
    } else {
        ShowObject(timer, true);
        ShowObject(textInfo, false);
        if (auto* line = timer.Get()) {
            Hud::IHudViewContext* context = Hud::HudContextOrNull();
            Player::PlayerData* player = context != nullptr ? context->PlayerOrNull() : nullptr;
            // Without a context or a player this falls back to 1 and the singular text; a value of
            // 3 picks the "_mult" text with count 3.
            const std::int32_t atOnce = player != nullptr ? player->EnergyAtOnce() : 1;
            line->SetFormatItem(TextFormatItem::FromTextId(
                "text", atOnce == 1 ? "ui.bandit.energy_full_timer" : "ui.bandit.energy_full_timer_mult"));
            line->SetFormatItem(TextFormatItem::FromRawText("count", std::to_string(atOnce)));
            line->SetFormatItem(TextFormatItem::FromTimerId("time", Core::TimerId::EnergyRegeneration, Util::TimerFormat::HHMM));
        }
    }
}

}  // namespace Varko::Bandit
