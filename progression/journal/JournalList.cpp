/*
 * Keeps the journal's entries and enemies in step with the server's items and tells the windows
 * about changes. The constructor registers the actors; their callbacks fill the lists, mark them
 * unsorted and raise the events. Sorting waits until a list is read, so a burst of new items costs
 * one sort. The lists hold plain pointers, which stay in them only until the item's removal
 * callback.
 */
#include "progression/journal/JournalList.h"

#include <algorithm>

#include "core/client/ServerClient.h"
#include "core/timers/Timestamps.h"
#include "progression/journal/JournalEnemyAspect.h"
#include "progression/journal/JournalEntryAspect.h"

namespace Varko::Journal {

namespace {

template <typename A>
void SortNewestFirst(std::vector<A*>& list, bool& sorted) {
    if (sorted) return;
    // The strict comparison is needed by `std::sort`: times 300, 100, 200 become 300, 200, 100,
    // and equal times may land in either order.
    std::sort(list.begin(), list.end(), [](const A* a, const A* b) { return a->Time() > b->Time(); });
    sorted = true;
}

template <typename A>
void Erase(std::vector<A*>& list, A* aspect) {
    // Removal keeps the order of the rest, so a sorted list stays sorted and its flag need not
    // change.
    list.erase(std::remove(list.begin(), list.end(), aspect), list.end());
}

}  // namespace

JournalList::JournalList(Client::ServerClient& client, Core::Timestamps& timestamps) : timestamps(timestamps) {
    client.RegisterActor<JournalAspect>(this);
    client.RegisterActor<JournalEntryAspect>([this](Client::ActorBuilder<JournalEntryAspect>& builder) {
        builder
            .OnCreate([this](JournalEntryAspect* entry) {
                entries.push_back(entry);
                // No event here: entry listeners hear of a new entry with its first update, once
                // its time is published.
                entriesSorted = false;
            })
            .OnUpdate([this](JournalEntryAspect* entry) { OnEntryUpdate(entry); })
            .OnRemove([this](JournalEntryAspect* entry) { OnEntryRemove(entry); });
    });
    client.RegisterActor<JournalEnemyAspect>([this](Client::ActorBuilder<JournalEnemyAspect>& builder) {
        builder
            .OnCreate([this](JournalEnemyAspect* enemy) {
                enemies.push_back(enemy);
                enemiesSorted = false;
                EvEnemiesUpdated.Invoke();
            })
            .OnRemove([this](JournalEnemyAspect* enemy) {
                Erase(enemies, enemy);
                EvEnemiesUpdated.Invoke();
            });
    });
}

const std::vector<JournalEntryAspect*>& JournalList::Entries() {
    SortNewestFirst(entries, entriesSorted);
    return entries;
}

const std::vector<JournalEnemyAspect*>& JournalList::Enemies() {
    SortNewestFirst(enemies, enemiesSorted);
    return enemies;
}

std::int32_t JournalList::NewEntries() const { return journal != nullptr ? journal->NewEntries() : 0; }

void JournalList::MarkNewEntriesRead() {
    if (journal != nullptr) journal->MarkRead();
}

void JournalList::OnCreate(JournalAspect* created) { journal = created; }

void JournalList::OnUpdate(JournalAspect*) { EvUpdated.Invoke(); }

void JournalList::OnRemove(JournalAspect* removed) {
    if (journal == removed) journal = nullptr;
}

void JournalList::OnEntryUpdate(JournalEntryAspect* entry) {
    // Published before the event, so a row repainted by it finds the entry's current time.
    timestamps.Set(entry->TimestampId(), entry->Time());
    // The update may have changed the time the order depends on.
    entriesSorted = false;
    EvEntriesUpdated.Invoke();
}

void JournalList::OnEntryRemove(JournalEntryAspect* entry) {
    timestamps.Unset(entry->TimestampId());
    Erase(entries, entry);
    // Raised after the erase, so listeners that read the list again no longer meet the removed
    // entry.
    EvEntriesUpdated.Invoke();
}

}  // namespace Varko::Journal
