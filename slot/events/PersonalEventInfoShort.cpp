/*
 * Shows the running event in a small window and keeps its bar current while the window is open.
 * Show takes a snapshot of symbol, prize and total and paints the widgets from it. From then on
 * the event's update signal, subscribed while the window is enabled, compares the live event with
 * that snapshot: a match repaints the bar alone, a difference closes the window.
 */
#include "slot/events/PersonalEventInfoShort.h"

#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IPersonalEvents.h"
#include "slot/events/BanditSlotView.h"
#include "slot/events/BonusBar.h"
#include "slot/events/PersonalEventViewContext.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Bandit {

using BrisenKovald::Server::ItemOrBonus;

PersonalEventInfoShort::PersonalEventInfoShort(const PersonalEventInfoShort& other)
    : Core::WindowBaseView(other),
      collectedSymbols(other.collectedSymbols),
      eventTitle(other.eventTitle),
      textWithCount(other.textWithCount),
      bar(other.bar),
      maxPrizeParent(other.maxPrizeParent) {}

void PersonalEventInfoShort::OnCloned(const Engine::CloneMap& map) {
    Core::WindowBaseView::OnCloned(map);
    for (auto& symbol : collectedSymbols) symbol = map.Map(symbol);
    eventTitle = map.Map(eventTitle);
    for (auto& text : textWithCount) text = map.Map(text);
    bar = map.Map(bar);
    maxPrizeParent = map.Map(maxPrizeParent);
}

void PersonalEventInfoShort::Show() {
    Core::WindowBaseView::Show();
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    // With no event the window still opens, but the snapshot keeps its defaults and the widgets
    // stay as built.
    if (events == nullptr || !events->HasPersonalEvent()) return;
    collectItem = events->CollectedItem();
    prize = events->NextPrize();
    totalCount = events->NextLevelScores();
    UpdateBar();
    for (const auto& ref : collectedSymbols) {
        if (BanditSlotView* symbol = ref.Get()) symbol->SetImageId(collectItem);
    }
    if (auto* title = eventTitle.Get()) {
        title->SetFormatItem(Framework::TextFormatItem::FromTextId("text", "ui.event.eventtitle." + BrisenKovald::Enums::ToString(collectItem)));
    }
    for (const auto& ref : textWithCount) {
        if (auto* text = ref.Get()) text->SetFormatItem(Framework::TextFormatItem::FromRawText("count", std::to_string(totalCount)));
    }
    if (auto* view = maxPrizeParent.Get()) {
        // The prize goes in as the item half, with no bonus half. Without a last prize the view is
        // left untouched.
        if (const auto last = events->LastPrizeOrNull()) view->SetItemOrBonus(std::make_shared<const ItemOrBonus>(*last, std::nullopt));
    }
}

// UpdateView goes first because it gives the bar the level's total, and SetCount then shows the
// score against that total.
void PersonalEventInfoShort::UpdateBar() {
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    BonusBar* shown = bar.Get();
    if (shown == nullptr || events == nullptr) return;
    shown->UpdateView(events->CollectedItem(), events->NextPrize(), events->NextLevelScores());
    shown->SetCount(events->HasPersonalEvent() ? events->Scores() : 0);
}

void PersonalEventInfoShort::OnEnable() {
    Core::WindowBaseView::OnEnable();
    if (Features::IPersonalEvents* events = PersonalEventsOrNull()) {
        subscriptions.Add(events->evPersonalEventUpdate(), [this] { OnEventUpdated(); });
    }
}

// With a total of 40, a score going from 12 to 15 moves the bar; a total changing to 60 closes the
// window. Of the prize only the packed type is compared, so a new amount alone counts as the same
// level. The Hiding check keeps a second update from starting the close again.
void PersonalEventInfoShort::OnEventUpdated() {
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    const bool sameLevel = events != nullptr && events->HasPersonalEvent() && events->NextPrize().PackedType() == prize.PackedType() &&
                           events->CollectedItem() == collectItem && events->NextLevelScores() == totalCount;
    if (sameLevel) {
        UpdateBar();
    } else if (!Hiding()) {
        HideAndDestroy();
    }
}

}  // namespace Varko::Bandit
