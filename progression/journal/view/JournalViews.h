#pragma once
// How the journal's scene components find the journal.

namespace Varko::Journal {

class JournalList;

/// The journal of the installed context, or null.
[[nodiscard]] JournalList* JournalOrNull();

}  // namespace Varko::Journal
