#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>

#include "assets/collections/IOwnerId.h"
#include "assets/collections/List.h"

namespace Varko::Framework::Collections {

/// A table of rows searched by binary search on their own comparison (by id).
///
/// The rows are sorted once, after loading or on the first search, whichever comes first.
template <typename TId, typename TRow>
class SortedList : public List<TRow> {
    static_assert(std::is_base_of_v<IOwnerId<TId>, TRow>, "rows carry their own id");
    static_assert(std::is_default_constructible_v<TRow>, "the probe row is made without arguments");

public:
    SortedList() : m_etalon(std::make_shared<TRow>()) {}

    [[nodiscard]] virtual TRow* FindItem(const TId& id) {
        if (!m_isSorted) SortOnce();
        m_etalon->SetId(id);
        const auto it = std::lower_bound(this->items.begin(), this->items.end(), m_etalon, &RowLess<TRow>);
        if (it == this->items.end() || !*it || RowLess<TRow>(m_etalon, *it)) return nullptr;
        return it->get();
    }
    [[nodiscard]] bool ContainsId(const TId& id) { return FindItem(id) != nullptr; }
    void Sort() { std::stable_sort(this->items.begin(), this->items.end(), &RowLess<TRow>); }
    [[nodiscard]] bool IsSorted() const { return m_isSorted; }

protected:
    void OnAfterLoad() override {
        if (!m_isSorted) SortOnce();
    }

private:
    void SortOnce() {
        m_isSorted = true;
        Sort();
    }

    std::shared_ptr<TRow> m_etalon;
    bool m_isSorted = false;
};

}  // namespace Varko::Framework::Collections
