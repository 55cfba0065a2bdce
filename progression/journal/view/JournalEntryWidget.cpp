/*
 * Fills a journal row from one entry. The shot result and the stolen amount choose the kind, the
 * kind chooses the style, and the style gives the text and icon. Parts that are not wired are
 * skipped.
 */
#include "progression/journal/view/JournalEntryWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "progression/journal/JournalEntryAspect.h"
#include "widgets/users/UserFormat.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Journal::View {

using Framework::TextFormatItem;

// The shown entry is not copied, so a cloned row starts without a model.
JournalEntryWidget::JournalEntryWidget(const JournalEntryWidget& other)
    : GameBehaviour(other), user(other.user), description(other.description), icon(other.icon), time(other.time), styles(other.styles) {}

void JournalEntryWidget::OnCloned(const Engine::CloneMap& map) {
    user = map.Map(user);
    description = map.Map(description);
    icon = map.Map(icon);
    time = map.Map(time);
}

bool JournalEntryWidget::Set(JournalEntryAspect* const& entry) {
    aspect = entry;
    // Only the model is cleared; the labels and icon keep what they showed before.
    if (entry == nullptr) return true;
    if (auto* widget = user.Get()) widget->SetFormat(Framework::Users::UserFormat::FromUserId(entry->Aggressor()));
    const std::int64_t stolen = entry->Stolen();
    // Shot result 0 with 50 stolen is a Raid and with 0 stolen an Attack.
    const JournalEntryType type = EntryTypeOf(entry->ShotResult(), stolen != 0);
    if (const JournalStyle* style = JournalStyle::Find(styles, type)) {
        if (auto* text = description.Get()) {
            text->SetFormatItem(TextFormatItem::FromTextId("text", style->descriptionTextId));
            text->SetFormatItem(TextFormatItem::FromNumber("count", stolen, 0));
        }
        if (auto* image = icon.Get()) image->SetSprite(style->icon);
    } else {
        Engine::Log::Error(std::string("[JournalEntryWidget] [Set] Unknown style ") + ToString(type));
    }
    // Passes the timestamp's name, not the time: `JournalList` keeps the value under that name.
    if (auto* text = time.Get()) text->SetFormatItem(TextFormatItem::FromTimestamp("time", entry->TimestampId()));
    return true;
}

}  // namespace Varko::Journal::View
