#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "assets/collections/IOwnerId.h"
#include "assets/collections/List.h"

namespace Varko::Framework::Collections {

/// A table of rows keyed by the rows' own ids.
///
/// The run-time index is taken as current while it holds as many entries as there are rows;
/// otherwise it is rebuilt (in stored order, missing rows skipped, the first row of an id wins).
/// A table with missing rows or repeated ids therefore rebuilds at every lookup, and a change
/// that keeps the row count is not seen. Rows never change at run time.
template <typename TId, typename TRow>
class Dictionary : public List<TRow> {
    static_assert(std::is_base_of_v<IOwnerId<TId>, TRow>, "rows carry their own id");

public:
    using typename List<TRow>::RowPtr;

    [[nodiscard]] TRow* FindItem(const TId& id) {
        RefreshIndex();
        const auto it = m_keyItems.find(id);
        return it == m_keyItems.end() ? nullptr : it->second;
    }
    bool TryGetItem(const TId& id, TRow*& row) {
        row = FindItem(id);
        return row != nullptr;
    }
    [[nodiscard]] bool ContainsId(const TId& id) { return FindItem(id) != nullptr; }
    /// Sorts the stored rows by the rows' own comparison.
    void Sort() { std::stable_sort(this->items.begin(), this->items.end(), &RowLess<TRow>); }

    /// How often the index was rebuilt (diagnostics).
    [[nodiscard]] std::size_t IndexRebuilds() const { return m_rebuilds; }

    /// The index refresh, also run when the asset is enabled.
    void RefreshIndex() {
        if (m_keyItems.size() == this->items.size()) return;
        m_keyItems.clear();
        ++m_rebuilds;
        for (const auto& row : this->items) {
            if (!row) continue;
            m_keyItems.emplace(row->Id(), row.get());
        }
    }

protected:
    void OnAfterLoad() override { RefreshIndex(); }

private:
    std::unordered_map<TId, TRow*> m_keyItems;
    std::size_t m_rebuilds = 0;
};

}  // namespace Varko::Framework::Collections
