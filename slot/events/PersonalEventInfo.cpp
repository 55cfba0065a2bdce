/*
 * Fills the long information window of the personal event once, at start, from the event's current
 * state. Cloning comes first: the copy takes over the widget references, which are then pointed at
 * the clone's own widgets. Start stores symbol, prize, total and score in the fields and writes
 * them to those widgets. Nothing here listens for later changes, so an open window keeps the
 * numbers it started with.
 */
#include "slot/events/PersonalEventInfo.h"

#include <algorithm>
#include <string>

#include "core/features/IPersonalEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "slot/events/BanditSlotView.h"
#include "slot/events/PersonalEventViewContext.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Bandit {

PersonalEventInfo::PersonalEventInfo(const PersonalEventInfo& other)
    : Core::WindowBaseView(other),
      prizeOnBar(other.prizeOnBar),
      attackSuccess(other.attackSuccess),
      attackFail(other.attackFail),
      raid(other.raid),
      raidPerfect(other.raidPerfect),
      banditWin(other.banditWin),
      collectedSymbols(other.collectedSymbols),
      barText(other.barText),
      bar(other.bar) {}

// Right after the copy the references still name the original's widgets. A widget reference added
// to the class needs a line here and one in the copy constructor.
void PersonalEventInfo::OnCloned(const Engine::CloneMap& map) {
    Core::WindowBaseView::OnCloned(map);
    prizeOnBar = map.Map(prizeOnBar);
    attackSuccess = map.Map(attackSuccess);
    attackFail = map.Map(attackFail);
    raid = map.Map(raid);
    raidPerfect = map.Map(raidPerfect);
    banditWin = map.Map(banditWin);
    for (auto& symbol : collectedSymbols) symbol = map.Map(symbol);
    barText = map.Map(barText);
    bar = map.Map(bar);
}

void PersonalEventInfo::Start() {
    Core::WindowBaseView::Start();
    Engine::RectTransform* fill = bar.Get();
    // The full width has to be read before the resize below, which overwrites it.
    if (fill != nullptr) barWid = fill->SizeDelta().x;
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    if (events == nullptr || !events->HasPersonalEvent()) return;
    collectItem = events->CollectedItem();
    prize = events->NextPrize();
    totalCount = events->NextLevelScores();
    currentCount = events->Scores();

    // A level of no scores counts as reached rather than dividing by nothing.
    const std::int64_t shown = std::min(currentCount, totalCount);
    if (fill != nullptr) {
        // A score of 10 out of 40 gives a share of 0.25, so a fill built 300 wide becomes 75 wide.
        const float share = totalCount > 0 ? static_cast<float>(shown) / static_cast<float>(totalCount) : 1.0f;
        fill->SetSizeDelta({barWid * share, fill->SizeDelta().y});
    }
    if (Engine::TextLabel* text = barText.Get()) text->SetText(std::to_string(shown) + "/" + std::to_string(totalCount));

    for (const auto& ref : collectedSymbols) {
        if (BanditSlotView* symbol = ref.Get()) symbol->SetImageId(collectItem);
    }
    if (Framework::Inventory::ItemUnitView* view = prizeOnBar.Get()) {
        view->SetItemPackedType(prize.PackedType());
        view->SetItemCount(prize.Num());
    }
    for (const auto* ref : {&attackSuccess, &attackFail, &raid, &raidPerfect, &banditWin}) {
        if (BanditSlotView* symbol = ref->Get()) symbol->SetCount(SYMBOL_COUNT);
    }
}

}  // namespace Varko::Bandit
