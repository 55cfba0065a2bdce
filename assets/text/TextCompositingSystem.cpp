/*
 * Composes the text of labels from a format string and a list of items, each of which replaces the
 * placeholder "{id}". On each update it visits the enabled entities marked Invalid, once per label
 * type, sets the labels whose text differs, and then removes the mark. ComposeText applies the
 * items one after another: ResolveItem produces the value and Substitute inserts it. Raw text is
 * sealed once inserted, so later items cannot replace anything inside it. Composing reuses the
 * `scratch` buffers, so calls on one system must not overlap.
 */
#include "assets/text/TextCompositingSystem.h"

#include <cctype>
#include <vector>

#include "assets/localization/LocalizationManager.h"
#include "assets/text/StringUtil.h"
#include "assets/text/TextFormatChangeHandlingSystem.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatInvalidationSystem.h"
#include "core/timers/Timers.h"
#include "core/timers/Timestamps.h"
#include "core/views/framework/EachSecondInvalidateSystem.h"
#include "core/views/framework/Mailbox.h"
#include "core/views/framework/Tags.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ecs/World.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Framework {

namespace {

using EntityRef = Engine::Ref<TextFormatEntity>;

// The cast to unsigned char is required, because `tolower` is undefined for negative values other
// than EOF, and bytes above 127 can be negative in a plain char.
char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The next case-insensitive occurrence of `needle` at or after `from`, or npos.
std::size_t FindFolded(std::string_view haystack, std::string_view needle, std::size_t from) {
    // An empty needle would match at every position; the placeholders passed in hold at least
    // their two braces, so the replacement loop always moves forward.
    if (needle.size() > haystack.size()) return std::string::npos;
    for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && Fold(haystack[i + k]) == Fold(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::string::npos;
}

}  // namespace

// Replaces every placeholder in the open stretches of `text` (those between its sealed ranges),
// writing the result and its sealed ranges into `out`. Only the text as it stood is searched, so an
// inserted value is not matched again by the same placeholder; in the next pass the open text
// around an unsealed value reads as one string, as if composed in one piece.
void TextCompositingSystem::Substitute(const Composition& text, std::string_view placeholder, std::string_view value,
                                       bool seal, Composition& out) {
    // `out` must be a different object from `text`, since it is emptied before `text` is read.
    out.text.clear();
    out.sealed.clear();
    std::size_t pos = 0;
    const auto open = [&](std::size_t end) {
        const std::string_view stretch(text.text.data() + pos, end - pos);
        std::size_t start = 0;
        for (std::size_t at = FindFolded(stretch, placeholder, 0); at != std::string::npos;
             at = FindFolded(stretch, placeholder, start)) {
            out.text.append(stretch.substr(start, at - start));
            // The range is recorded before the append, while the size of `out` is still the start
            // of the value. Ranges are therefore added in ascending order without overlap, which
            // the walk over them in the next pass relies on.
            if (seal) out.sealed.push_back({out.text.size(), out.text.size() + value.size()});
            out.text.append(value);
            start = at + placeholder.size();
        }
        out.text.append(stretch.substr(start));
    };
    for (const auto& [begin, end] : text.sealed) {
        open(begin);
        // A sealed range is copied unsearched, and its offsets are recomputed because earlier
        // replacements may have moved it. Take "{a} {b}" with the raw values "{b}" for a and "x"
        // for b: after the first pass the text is "{b} {b}" with 0 to 3 sealed, and the second
        // gives "{b} x" with 0 to 3 and 4 to 5 sealed.
        out.sealed.push_back({out.text.size(), out.text.size() + (end - begin)});
        out.text.append(text.text, begin, end - begin);
        pos = end;
    }
    open(text.text.size());
}

TextCompositingSystem::TextCompositingSystem(Localization::LocalizationManager& localization, Core::Timers& timers,
                                             Core::Timestamps& timestamps)
    : SystemBase(Engine::SystemGroup::Simulation), localization(localization), timers(timers), timestamps(timestamps) {
    // The update ends by removing Invalid, so a mark set after this system has run waits for the
    // next update; hence the order behind these systems.
    UpdateAfter<TextFormatChangeHandlingSystem>();
    UpdateAfter<TextFormatInvalidationSystem>();
    UpdateAfter<Mailbox>();
    UpdateAfter<EachSecondInvalidateSystem>();
}

void TextCompositingSystem::OnCreate() {
    plainLabels = &GetEntityQuery(Engine::All<EntityRef, Enabled, Invalid, Engine::Ref<Engine::TextLabel>>{});
    worldRichLabels = &GetEntityQuery(Engine::All<EntityRef, Enabled, Invalid, Engine::Ref<Engine::WorldRichTextLabel>>{});
    richLabels = &GetEntityQuery(Engine::All<EntityRef, Enabled, Invalid, Engine::Ref<Engine::RichTextLabel>>{});
    // Entities with AlwaysInvalid are left out of the removal, so they keep their mark and are
    // composed again on every update. No label is required here, so an entity without one loses
    // its mark too.
    composed = &GetEntityQuery(Engine::All<EntityRef, Enabled, Invalid>{}, Engine::None<AlwaysInvalid>{});
}

void TextCompositingSystem::OnUpdate(const Engine::WorldTime& /*time*/) {
    // A label is set only when its text changed: a countdown's second often shows the same text.
    const auto compose = [this](EntityRef& entity, auto& label, bool richText) {
        if (!entity || !label) return;
        ComposeText(composedText, entity->GetFormat(), entity->GetFormatItems(), richText);
        if (label->Text() != composedText) label->SetText(composedText);
    };
    plainLabels->ForEach<EntityRef, Engine::Ref<Engine::TextLabel>>(
        [&](Engine::Entity, EntityRef& entity, Engine::Ref<Engine::TextLabel>& label) { compose(entity, label, false); });
    worldRichLabels->ForEach<EntityRef, Engine::Ref<Engine::WorldRichTextLabel>>(
        [&](Engine::Entity, EntityRef& entity, Engine::Ref<Engine::WorldRichTextLabel>& label) {
            compose(entity, label, true);
        });
    richLabels->ForEach<EntityRef, Engine::Ref<Engine::RichTextLabel>>(
        [&](Engine::Entity, EntityRef& entity, Engine::Ref<Engine::RichTextLabel>& label) { compose(entity, label, true); });
    // Removal waits until all three passes are done, because the label queries select by Invalid
    // and an entity can carry more than one kind of label.
    GetWorld().RemoveComponent<Invalid>(*composed);
}

std::string TextCompositingSystem::ComposeText(std::string_view format, const TextFormatItemList& items,
                                               bool richText) const {
    std::string text;
    ComposeText(text, format, items, richText);
    return text;
}

void TextCompositingSystem::ComposeText(std::string& out, std::string_view format, const TextFormatItemList& items,
                                        bool richText) const {
    Composition& text = scratch.text;
    text.text.assign(format);
    text.sealed.clear();
    // List order matters. If a TextId item resolves to "Hi {name}", an item `name` later in the
    // list fills that placeholder, but an earlier one has already had its pass and leaves it as it
    // is.
    for (const TextFormatItem& item : items) {
        const bool raw = item.kind == TextFormatItemKind::RawText;
        ResolveItem(scratch.value, item);
        // Only raw text is escaped, and only for rich labels, so markup characters in it are shown
        // as text. Localised texts keep their markup, and a plain label gets the raw text
        // unchanged.
        if (raw && richText) {
            Engine::RichText::Escape(scratch.value, scratch.escaped);
            std::swap(scratch.value, scratch.escaped);
        }
        scratch.placeholder.assign("{");
        scratch.placeholder.append(item.id);
        scratch.placeholder.append("}");
        Substitute(text, scratch.placeholder, scratch.value, raw, scratch.next);
        // `text` refers to `scratch.text`, so this exchanges the contents of the two buffers: the
        // result becomes the input of the next pass and both keep their storage.
        std::swap(text, scratch.next);
    }
    // `out` is written last, after the format and all items have been read.
    out.assign(text.text);
}

std::string TextCompositingSystem::ResolveItem(const TextFormatItem& item) const {
    std::string text;
    ResolveItem(text, item);
    return text;
}

void TextCompositingSystem::ResolveItem(std::string& out, const TextFormatItem& item) const {
    // Each case returns, so the error below is reached only by a kind that has no case here; the
    // placeholder is then replaced by an empty text.
    switch (item.kind) {
        case TextFormatItemKind::None: out.clear(); return;
        case TextFormatItemKind::RawText: out.assign(item.strval); return;
        case TextFormatItemKind::TextId: localization.GetText(item.strval, out); return;
        case TextFormatItemKind::Number: out = localization.FormatNumber(item.numval1, item.numval2); return;
        case TextFormatItemKind::Timer:
            // Timers are looked up by the text key in `strval` here and by `timerId` in the next
            // case; the two elapsed-time kinds differ in the same way.
            Util::StringUtil::FormatTimer(out, timers.GetTimeRestMs(item.strval), item.timerFormat, localization);
            return;
        case TextFormatItemKind::TimerId:
            Util::StringUtil::FormatTimer(out, timers.GetTimeRestMs(item.timerId), item.timerFormat, localization);
            return;
        case TextFormatItemKind::ElapsedTime:
            Util::StringUtil::FormatTimer(out, timers.GetElapsedTimeMs(item.strval), item.timerFormat, localization);
            return;
        case TextFormatItemKind::ElapsedTimeId:
            Util::StringUtil::FormatTimer(out, timers.GetElapsedTimeMs(item.timerId), item.timerFormat, localization);
            return;
        case TextFormatItemKind::Timestamp:
            // Two parts at most: days and hours from one day on, otherwise hours and minutes, or
            // minutes alone below an hour.
            out = Util::StringUtil::FormatDDdHHhMMm(localization, timestamps.TimePastMs(item.strval), 2);
            return;
    }
    out.clear();
    Engine::Log::Error(Engine::Format("[TextCompositingSystem] [ResolveItem] Unexpected text format item {0} \"{1}\"",
                                      ToString(item.kind), item.ToString()));
}

}  // namespace Varko::Framework
