/*
 * Looks up the style for a kind of journal entry and supplies a starting list in which each style
 * has a text id but no icon.
 */
#include "progression/journal/view/JournalStyle.h"

namespace Varko::Journal::View {

const JournalStyle* JournalStyle::Find(const std::vector<JournalStyle>& styles, JournalEntryType type) {
    for (const JournalStyle& style : styles) {
        if (style.entryType == type) return &style;
    }
    // A kind without a style gives null.
    return nullptr;
}

std::vector<JournalStyle> JournalStyle::Defaults() {
    return {{JournalEntryType::Attack, "journal.attack", nullptr},
            {JournalEntryType::Defence, "journal.defence", nullptr},
            {JournalEntryType::Raid, "journal.raid", nullptr},
            {JournalEntryType::LocationShield, "journal.locationShield", nullptr}};
}

}  // namespace Varko::Journal::View
