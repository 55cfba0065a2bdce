/*
 * Builds items through named factories and turns kinds and items into plain strings. Each factory
 * starts from `Make`, which sets the id and kind, and then fills only the fields that kind uses,
 * so the rest keep their defaults. The item's `ToString` shows what is stored, not the text a
 * label would display.
 */
#include "assets/text/TextFormatItem.h"

namespace Varko::Framework {

std::string ToString(TextFormatItemKind kind) {
    switch (kind) {
        case TextFormatItemKind::None: return "None";
        case TextFormatItemKind::RawText: return "RawText";
        case TextFormatItemKind::TextId: return "TextId";
        case TextFormatItemKind::Number: return "Number";
        case TextFormatItemKind::Timer: return "Timer";
        case TextFormatItemKind::TimerId: return "TimerId";
        case TextFormatItemKind::ElapsedTime: return "ElapsedTime";
        case TextFormatItemKind::ElapsedTimeId: return "ElapsedTimeId";
        case TextFormatItemKind::Timestamp: return "Timestamp";
    }
    // Reached only by a value outside the enumeration, for example one made by a cast: 1002 yields
    // "1002".
    return std::to_string(static_cast<std::int32_t>(kind));
}

namespace {
TextFormatItem Make(std::string_view id, TextFormatItemKind kind) {
    TextFormatItem item;
    item.id = std::string(id);
    item.kind = kind;
    return item;
}
}  // namespace

TextFormatItem TextFormatItem::FromRawText(std::string_view id, std::string_view text) {
    TextFormatItem item = Make(id, TextFormatItemKind::RawText);
    item.strval = std::string(text);
    return item;
}

TextFormatItem TextFormatItem::FromTextId(std::string_view id, std::string_view textId) {
    TextFormatItem item = Make(id, TextFormatItemKind::TextId);
    item.strval = std::string(textId);
    return item;
}

// The value is stored whole, with the digit limit unchecked beside it. A limit of 0 or less makes
// `TextFormatEntity::SetFormatItem` keep the limit of the `Number` item it replaces.
TextFormatItem TextFormatItem::FromNumber(std::string_view id, std::int64_t value, std::int32_t maxDigits) {
    TextFormatItem item = Make(id, TextFormatItemKind::Number);
    item.numval1 = value;
    item.numval2 = maxDigits;
    return item;
}

// `updateEachFrame` stays false, so the change handling puts an item made here on the per-second
// redraw.
TextFormatItem TextFormatItem::FromTimer(std::string_view id, std::string_view timerName, Util::TimerFormat format) {
    TextFormatItem item = Make(id, TextFormatItemKind::Timer);
    item.strval = std::string(timerName);
    item.timerFormat = format;
    return item;
}

TextFormatItem TextFormatItem::FromTimerId(std::string_view id, Core::TimerId timerId, Util::TimerFormat format) {
    TextFormatItem item = Make(id, TextFormatItemKind::TimerId);
    item.timerId = timerId;
    item.timerFormat = format;
    return item;
}

TextFormatItem TextFormatItem::FromTimestamp(std::string_view id, std::string_view timestampName) {
    TextFormatItem item = Make(id, TextFormatItemKind::Timestamp);
    item.strval = std::string(timestampName);
    return item;
}

std::string TextFormatItem::ToString() const {
    switch (kind) {
        case TextFormatItemKind::None: return {};
        // The digit limit plays no part: 1234567 with a limit of 3 still gives "1234567".
        case TextFormatItemKind::Number: return std::to_string(numval1);
        case TextFormatItemKind::TimerId:
        // The call must be qualified: inside this member a bare `ToString` finds the member
        // itself, which takes no argument.
        case TextFormatItemKind::ElapsedTimeId: return Core::ToString(timerId);
        default: return strval;
    }
}

}  // namespace Varko::Framework
