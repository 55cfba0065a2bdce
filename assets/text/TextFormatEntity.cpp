/*
 * Stores the format and items of one label and signals changes by tags on its entity instead of
 * composing text itself. Each setter updates the stored data and then goes through `MarkChanged`,
 * while `Invalidate` leaves the data alone. Creation sets the same `Changed` tag, so the default
 * data is handled like a later change.
 */
#include "assets/text/TextFormatEntity.h"

#include "core/views/framework/Tags.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Framework {

// The id matches the default format "{text}", so an untouched label composes to "Text".
TextFormatEntity::TextFormatEntity() : formatItems{TextFormatItem::FromRawText("text", "Text")} {}

void TextFormatEntity::OnCreateEntity() {
    CreateEntity();
    AddEntityComponent<Changed>();
    Engine::GameObject& object = GetGameObject();
    if (auto* rich = object.GetComponent<Engine::RichTextLabel>()) {
        AddEntityComponentObject(rich);
    } else if (auto* world = object.GetComponent<Engine::WorldRichTextLabel>()) {
        AddEntityComponentObject(world);
    } else if (auto* plain = object.GetComponent<Engine::TextLabel>()) {
        AddEntityComponentObject(plain);
    }
    AddEntityComponentObject(this);
}

void TextFormatEntity::MarkChanged() { AddEntityComponent<Changed>(); }

void TextFormatEntity::SetFormat(std::string_view value) {
    format = std::string(value);
    MarkChanged();
}

void TextFormatEntity::SetFormatItem(const TextFormatItem& item) {
    bool replaced = false;
    for (TextFormatItem& existing : formatItems.Items()) {
        // Placeholders ignore letter case but this test does not: "Score" and "score" stay two
        // items, and the earlier one fills the placeholders of both.
        if (existing.id != item.id) continue;
        const std::int32_t keptDigits = existing.numval2;
        existing = item;
        // With a stored limit of 4, a new `Number` item with limit 0 ends up with 4; `keptDigits`
        // is read above because the assignment overwrites it.
        if (item.kind == TextFormatItemKind::Number && item.numval2 <= 0) existing.numval2 = keptDigits;
        replaced = true;
        break;
    }
    if (!replaced) formatItems.Add(item);
    MarkChanged();
}

void TextFormatEntity::SetFormatItems(const std::vector<TextFormatItem>& items) {
    formatItems.Clear();
    formatItems.AddRange(items);
    MarkChanged();
}

void TextFormatEntity::SetData(std::string_view value, const std::vector<TextFormatItem>& items) {
    format = std::string(value);
    formatItems.Clear();
    formatItems.AddRange(items);
    MarkChanged();
}

// Appends: whatever `out` held before stays in front.
void TextFormatEntity::GetFormatItems(std::vector<TextFormatItem>& out) const {
    out.insert(out.end(), formatItems.begin(), formatItems.end());
}

void TextFormatEntity::Invalidate() { AddEntityComponent<Invalid>(); }

}  // namespace Varko::Framework
