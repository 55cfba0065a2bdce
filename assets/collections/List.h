#pragma once
// Data-asset tables: a stored list of rows, a table keyed by the rows' own ids with a run-time
// index, and a sorted variant searched by binary search.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "assets/bundles/Asset.h"

namespace Varko::Framework::Collections {

/// The order rows sort in: by the row's own `CompareTo`; a missing row sorts before any row.
template <typename TRow>
[[nodiscard]] bool RowLess(const std::shared_ptr<TRow>& a, const std::shared_ptr<TRow>& b) {
    if (!b) return false;
    if (!a) return true;
    return a->CompareTo(*b) < 0;
}

/// A read-only list of rows kept in a data asset. Rows may be missing (null) in stored data.
///
/// The load hooks mirror the engine's serialisation callbacks: the bundle calls
/// `OnAfterDeserialize` once the rows are filled, and tables derived from the list rebuild their
/// run-time state there.
template <typename TRow>
class List : public Bundles::Asset {
public:
    using Row = TRow;
    using RowPtr = std::shared_ptr<TRow>;

    /// The stored rows, in stored order.
    std::vector<RowPtr> items;

    [[nodiscard]] virtual RowPtr& operator[](std::size_t position) { return items.at(position); }
    [[nodiscard]] virtual const RowPtr& operator[](std::size_t position) const { return items.at(position); }
    [[nodiscard]] virtual std::size_t Count() const { return items.size(); }
    [[nodiscard]] auto begin() const { return items.begin(); }
    [[nodiscard]] auto end() const { return items.end(); }

    /// Rows compare by identity.
    [[nodiscard]] bool Contains(const RowPtr& row) const { return IndexOf(row) >= 0; }
    [[nodiscard]] std::ptrdiff_t IndexOf(const RowPtr& row) const {
        const auto it = std::find(items.begin(), items.end(), row);
        return it == items.end() ? -1 : it - items.begin();
    }
    /// The row at a position, or none outside 0..Count-1.
    [[nodiscard]] TRow* FindByIndex(std::ptrdiff_t position) const {
        if (position < 0 || static_cast<std::size_t>(position) >= items.size()) return nullptr;
        return items[static_cast<std::size_t>(position)].get();
    }

    /// Serialisation callbacks (called by the loaders).
    void OnBeforeSerialize() { OnBeforeSave(); }
    void OnAfterDeserialize() { OnAfterLoad(); }

protected:
    virtual void OnAfterLoad() {}
    virtual void OnBeforeSave() {}
};

}  // namespace Varko::Framework::Collections
