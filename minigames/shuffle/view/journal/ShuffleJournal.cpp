/*
 * Shows a growing list of rounds with pooled widgets. Awake hides the sample and builds the pool
 * from it, and UpdateJournal does nothing until that has happened.
 */
#include "minigames/shuffle/view/journal/ShuffleJournal.h"

#include "minigames/shuffle/view/journal/ShuffleJournalEntryWidget.h"

namespace Varko::Shuffle::View::Journal {

// The pool and the shown widgets are left out, so a copy starts with an empty journal.
ShuffleJournal::ShuffleJournal(const ShuffleJournal& other)
    : Framework::GameBehaviour(other), journalEntrySample(other.journalEntrySample), journalContainer(other.journalContainer) {}

void ShuffleJournal::OnCloned(const Engine::CloneMap& map) {
    journalEntrySample = map.Map(journalEntrySample);
    journalContainer = map.Map(journalContainer);
}

void ShuffleJournal::Awake() {
    ShuffleJournalEntryWidget* sample = journalEntrySample.Get();
    if (sample == nullptr) return;
    sample->GetGameObject().SetActive(false);
    journalPool = std::make_unique<Framework::ObjectPool<ShuffleJournalEntryWidget>>(*sample, journalContainer.Get(), POOL_SIZE);
}

void ShuffleJournal::UpdateJournal(const std::vector<JournalEntry>& entries) {
    if (!journalPool) return;
    if (entries.empty()) {
        for (const auto& ref : journalWidgets) {
            if (ShuffleJournalEntryWidget* widget = ref.Get()) journalPool->Release(*widget);
        }
        journalWidgets.clear();
        return;
    }
    // The number of widgets marks the first new entry, so the list must only grow at its end;
    // changes to entries already shown are not picked up. With 2 shown and 4 given, entries 2 and
    // 3 are added and 3 ends on top.
    for (std::size_t i = journalWidgets.size(); i < entries.size(); ++i) {
        ShuffleJournalEntryWidget* widget = journalPool->Create();
        if (widget == nullptr) return;
        // Put at the front to match the sibling order set below: the first widget is the newest.
        journalWidgets.insert(journalWidgets.begin(), Engine::Ref<ShuffleJournalEntryWidget>(widget));
        widget->Set(entries[i]);
        widget->PlayAppear();
        widget->GetGameObject().SetAsFirstSibling();
    }
}

}  // namespace Varko::Shuffle::View::Journal
