#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/text/TextFormatItemList.h"
#include "core/views/framework/ViewEntity.h"

namespace Varko::Framework {

/// A composed label: a format with named placeholders ("{text}") and the items that fill them.
///
/// Views never write label texts; they set items here, and the text systems recompose the label
/// when something it shows changed (see `TextCompositingSystem`). On creation the component binds
/// its entity to the label on the same object (a UI rich-text label, else a world-space rich-text
/// label, else a plain UI text label) and tags it `Changed`. Every data change tags `Changed`;
/// `Invalidate` tags `Invalid` (recompose without re-reading subscriptions).
class TextFormatEntity : public ViewEntity {
public:
    ENGINE_CLONEABLE(TextFormatEntity)

    TextFormatEntity();

    [[nodiscard]] const std::string& GetFormat() const { return format; }
    void SetFormat(std::string_view value);
    /// Replaces the first item with the same id (exact comparison), or appends it. A new `Number`
    /// item without a digit limit (0 or less) keeps the limit of the item it replaces.
    void SetFormatItem(const TextFormatItem& item);
    void SetFormatItems(const std::vector<TextFormatItem>& items);
    void SetData(std::string_view value, const std::vector<TextFormatItem>& items);
    [[nodiscard]] const TextFormatItemList& GetFormatItems() const { return formatItems; }
    /// Copies the items into the caller's list.
    void GetFormatItems(std::vector<TextFormatItem>& out) const;
    void Invalidate();

protected:
    void OnCreateEntity() override;

private:
    void MarkChanged();

    std::string format = "{text}";
    TextFormatItemList formatItems;
};

}  // namespace Varko::Framework
