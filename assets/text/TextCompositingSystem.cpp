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

// A piece of the text being composed; sealed pieces are raw text no placeholder may match in.
struct Segment {
    std::string text;
    bool sealed = false;
};

char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The next case-insensitive occurrence of `needle` at or after `from`, or npos.
std::size_t FindFolded(const std::string& haystack, const std::string& needle, std::size_t from) {
    if (needle.size() > haystack.size()) return std::string::npos;
    for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && Fold(haystack[i + k]) == Fold(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::string::npos;
}

// Replaces every placeholder in the open pieces; the inserted text is not searched again for the
// same placeholder. Adjacent open pieces are joined afterwards, so the text reads as one string
// to the next item, as if composed in one piece.
void Substitute(std::vector<Segment>& segments, const std::string& placeholder, const std::string& value, bool seal) {
    std::vector<Segment> next;
    next.reserve(segments.size() + 2);
    auto append = [&next](std::string text, bool sealed) {
        if (!sealed && !next.empty() && !next.back().sealed) {
            next.back().text += text;
        } else if (sealed || !text.empty()) {
            next.push_back(Segment{std::move(text), sealed});
        }
    };
    // Within one pass the open pieces and the values inserted into them must stay apart, or a
    // value could be matched again by the same placeholder; they are joined only for the next pass.
    std::vector<Segment> pass;
    for (Segment& segment : segments) {
        if (segment.sealed) {
            pass.push_back(std::move(segment));
            continue;
        }
        std::size_t start = 0;
        std::size_t at = FindFolded(segment.text, placeholder, 0);
        if (at == std::string::npos) {
            pass.push_back(std::move(segment));
            continue;
        }
        while (at != std::string::npos) {
            pass.push_back(Segment{segment.text.substr(start, at - start), false});
            pass.push_back(Segment{value, seal});
            start = at + placeholder.size();
            at = FindFolded(segment.text, placeholder, start);
        }
        pass.push_back(Segment{segment.text.substr(start), false});
    }
    for (Segment& segment : pass) append(std::move(segment.text), segment.sealed);
    segments = std::move(next);
}

}  // namespace

TextCompositingSystem::TextCompositingSystem(Localization::LocalizationManager& localization, Core::Timers& timers,
                                             Core::Timestamps& timestamps)
    : SystemBase(Engine::SystemGroup::Simulation), localization(localization), timers(timers), timestamps(timestamps) {
    UpdateAfter<TextFormatChangeHandlingSystem>();
    UpdateAfter<TextFormatInvalidationSystem>();
    UpdateAfter<Mailbox>();
    UpdateAfter<EachSecondInvalidateSystem>();
}

void TextCompositingSystem::OnCreate() {
    plainLabels = &GetEntityQuery(Engine::All<EntityRef, Enabled, Invalid, Engine::Ref<Engine::TextLabel>>{});
    worldRichLabels = &GetEntityQuery(Engine::All<EntityRef, Enabled, Invalid, Engine::Ref<Engine::WorldRichTextLabel>>{});
    richLabels = &GetEntityQuery(Engine::All<EntityRef, Enabled, Invalid, Engine::Ref<Engine::RichTextLabel>>{});
    composed = &GetEntityQuery(Engine::All<EntityRef, Enabled, Invalid>{}, Engine::None<AlwaysInvalid>{});
}

void TextCompositingSystem::OnUpdate(const Engine::WorldTime& /*time*/) {
    plainLabels->ForEach<EntityRef, Engine::Ref<Engine::TextLabel>>(
        [this](Engine::Entity, EntityRef& entity, Engine::Ref<Engine::TextLabel>& label) {
            if (entity && label) label->SetText(ComposeText(entity->GetFormat(), entity->GetFormatItems(), false));
        });
    worldRichLabels->ForEach<EntityRef, Engine::Ref<Engine::WorldRichTextLabel>>(
        [this](Engine::Entity, EntityRef& entity, Engine::Ref<Engine::WorldRichTextLabel>& label) {
            if (entity && label) label->SetText(ComposeText(entity->GetFormat(), entity->GetFormatItems(), true));
        });
    richLabels->ForEach<EntityRef, Engine::Ref<Engine::RichTextLabel>>(
        [this](Engine::Entity, EntityRef& entity, Engine::Ref<Engine::RichTextLabel>& label) {
            if (entity && label) label->SetText(ComposeText(entity->GetFormat(), entity->GetFormatItems(), true));
        });
    GetWorld().RemoveComponent<Invalid>(*composed);
}

std::string TextCompositingSystem::ComposeText(std::string_view format, const TextFormatItemList& items,
                                               bool richText) const {
    std::vector<Segment> segments{Segment{std::string(format), false}};
    for (const TextFormatItem& item : items) {
        const bool raw = item.kind == TextFormatItemKind::RawText;
        std::string value = ResolveItem(item);
        if (raw && richText) value = Engine::RichText::Escape(value);
        Substitute(segments, "{" + item.id + "}", value, raw);
    }
    std::string text;
    for (const Segment& segment : segments) text += segment.text;
    return text;
}

std::string TextCompositingSystem::ResolveItem(const TextFormatItem& item) const {
    switch (item.kind) {
        case TextFormatItemKind::None: return {};
        case TextFormatItemKind::RawText: return item.strval;
        case TextFormatItemKind::TextId: return localization.GetText(item.strval);
        case TextFormatItemKind::Number: return localization.FormatNumber(item.numval1, item.numval2);
        case TextFormatItemKind::Timer:
            return Util::StringUtil::FormatTimer(timers.GetTimeRestMs(item.strval), item.timerFormat, localization);
        case TextFormatItemKind::TimerId:
            return Util::StringUtil::FormatTimer(timers.GetTimeRestMs(item.timerId), item.timerFormat, localization);
        case TextFormatItemKind::ElapsedTime:
            return Util::StringUtil::FormatTimer(timers.GetElapsedTimeMs(item.strval), item.timerFormat, localization);
        case TextFormatItemKind::ElapsedTimeId:
            return Util::StringUtil::FormatTimer(timers.GetElapsedTimeMs(item.timerId), item.timerFormat, localization);
        case TextFormatItemKind::Timestamp:
            return Util::StringUtil::FormatDDdHHhMMm(localization, timestamps.TimePastMs(item.strval), 2);
    }
    Engine::Log::Error(Engine::Format("[TextCompositingSystem] [ResolveItem] Unexpected text format item {0} \"{1}\"",
                                      ToString(item.kind), item.ToString()));
    return {};
}

}  // namespace Varko::Framework
