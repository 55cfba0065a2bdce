#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "progression/journal/JournalEntryType.h"

namespace Varko::Journal::View {

/// How one kind of journal entry is told: its text and its icon.
struct JournalStyle {
    JournalEntryType entryType = JournalEntryType::Attack;
    std::string descriptionTextId;
    Engine::SpritePtr icon;

    /// The first style of `type`, or null.
    [[nodiscard]] static const JournalStyle* Find(const std::vector<JournalStyle>& styles, JournalEntryType type);
    /// One style per kind, text ids "journal.attack", "journal.defence", "journal.raid",
    /// "journal.locationShield".
    [[nodiscard]] static std::vector<JournalStyle> Defaults();
};

}  // namespace Varko::Journal::View
