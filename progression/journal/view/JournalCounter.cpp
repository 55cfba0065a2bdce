/*
 * Paints the unread badge from the journal and repaints it on each update of the journal item
 * while enabled. Enabling paints first, which covers changes missed while disabled, then
 * subscribes; disabling undoes the subscription.
 */
#include "progression/journal/view/JournalCounter.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalViews.h"

namespace Varko::Journal::View {

void JournalCounter::OnCloned(const Engine::CloneMap& map) {
    // Points the clone at its own badge and label rather than at those of the template.
    counter = map.Map(counter);
    counterText = map.Map(counterText);
}

void JournalCounter::OnEnable() {
    Repaint();
    subscribed = JournalOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvUpdated.Subscribe([this] { Repaint(); });
}

void JournalCounter::OnDisable() {
    // Uses the remembered journal, since the id belongs to the event it was subscribed on.
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(subscription);
    subscribed = nullptr;
}

void JournalCounter::Repaint() {
    JournalList* journal = JournalOrNull();
    const std::int32_t count = journal != nullptr ? journal->NewEntries() : 0;
    if (auto* badge = counter.Get()) badge->SetActive(count > 0);
    if (auto* text = counterText.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("text", count, 0));
}

}  // namespace Varko::Journal::View
