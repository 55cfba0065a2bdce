/*
 * Fills the toast of one attack or raid and starts the timer that closes it. `Init` drives
 * everything: it sets the user, picks a style from the shot result and the theft, then starts the
 * closing routine. Without that call the toast does not close by itself.
 */
#include "progression/journal/view/JournalNotification.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/routines/Routine.h"
#include "widgets/users/UserFormat.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Journal::View {

using Framework::TextFormatItem;

namespace {

// Holds a `Ref` instead of a raw pointer, because the toast may be gone when the wait ends; then
// nothing happens.
Engine::Routine CloseAfter(Engine::Ref<JournalNotification> toast, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (auto* alive = toast.Get()) alive->HideAndDestroy();
}

}  // namespace

// `styles` is copied by value and so needs no mapping in `OnCloned`.
JournalNotification::JournalNotification(const JournalNotification& other)
    : WindowBaseView(other), user(other.user), description(other.description), showDelay(other.showDelay), styles(other.styles) {}

void JournalNotification::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    user = map.Map(user);
    description = map.Map(description);
}

void JournalNotification::Init(std::int64_t aggressor, std::int32_t shotResult, std::optional<BrisenKovald::Server::ItemUnit> stolen) {
    if (auto* widget = user.Get()) widget->SetFormat(Framework::Users::UserFormat::FromUserId(aggressor));
    // Presence decides, not the amount: with shot result 0, any given unit makes a Raid.
    const JournalEntryType type = EntryTypeOf(shotResult, stolen.has_value());
    if (const JournalStyle* style = JournalStyle::Find(styles, type)) {
        if (auto* text = description.Get()) {
            text->SetFormatItem(TextFormatItem::FromTextId("text", style->descriptionTextId));
            text->SetFormatItem(TextFormatItem::FromNumber("count", stolen ? stolen->Num() : 0, 0));
        }
    } else {
        Engine::Log::Error(std::string("[JournalNotification] [Init] Unknown style ") + ToString(type));
    }
    // Started even when no style was found, so such a toast still closes.
    StartRoutine(CloseAfter(this, showDelay));
}

}  // namespace Varko::Journal::View
