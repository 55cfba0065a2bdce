/*
 * Wraps a vector of items whose order is the order of substitution. Indexed access is checked
 * through `InRange`, while `Items` hands out the vector itself and so allows any edit.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "assets/text/TextFormatItem.h"

namespace Varko::Framework {

/// The ordered items of a composed text. Reading outside 0..Count-1 gives an empty item; writing
/// there is ignored.
class TextFormatItemList {
public:
    TextFormatItemList() = default;
    TextFormatItemList(std::initializer_list<TextFormatItem> items) : items(items) {}
    // In the initializer the outer `items` is the member and the inner one the parameter, which
    // hides it.
    explicit TextFormatItemList(std::vector<TextFormatItem> items) : items(std::move(items)) {}

    [[nodiscard]] int Count() const { return static_cast<int>(items.size()); }
    // Returns a copy, so changing the result leaves the list as it was.
    [[nodiscard]] TextFormatItem Get(int index) const {
        return InRange(index) ? items[static_cast<std::size_t>(index)] : TextFormatItem{};
    }
    void Set(int index, TextFormatItem item) {
        if (InRange(index)) items[static_cast<std::size_t>(index)] = std::move(item);
    }
    void Add(TextFormatItem item) { items.push_back(std::move(item)); }
    template <typename Range>
    void AddRange(const Range& range) {
        // The range must not be this list itself: `push_back` may reallocate the vector and
        // invalidate the loop's iterators.
        for (const TextFormatItem& item : range) items.push_back(item);
    }
    void Clear() { items.clear(); }

    [[nodiscard]] std::vector<TextFormatItem>& Items() { return items; }
    [[nodiscard]] const std::vector<TextFormatItem>& Items() const { return items; }
    void SetItems(std::vector<TextFormatItem> value) { items = std::move(value); }

    [[nodiscard]] auto begin() const { return items.begin(); }
    [[nodiscard]] auto end() const { return items.end(); }

private:
    // The sign is tested before any cast to `std::size_t`, where -1 would become a huge index.
    [[nodiscard]] bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::vector<TextFormatItem> items;
};

}  // namespace Varko::Framework
