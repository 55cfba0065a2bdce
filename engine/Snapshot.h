#pragma once
// A copy of a list for one pass over it while the pass may change the list (the frame's passes over
// systems and routines), in storage borrowed from a pool and handed back at the end of the pass:
// once the first frames have run, taking one allocates nothing. Nested passes borrow their own.

#include <iterator>
#include <utility>
#include <vector>

namespace Engine::Detail {

template <typename T>
class Snapshot {
public:
    template <typename Range>
    explicit Snapshot(const Range& source) : m_items(Borrow()) {
        m_items.assign(std::begin(source), std::end(source));
    }
    /// The copy of `project(item)` for each item of `source`.
    template <typename Range, typename Project>
    Snapshot(const Range& source, Project project) : m_items(Borrow()) {
        for (const auto& item : source) m_items.push_back(project(item));
    }
    ~Snapshot() {
        m_items.clear();
        Pool().push_back(std::move(m_items));
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    [[nodiscard]] auto begin() const { return m_items.begin(); }
    [[nodiscard]] auto end() const { return m_items.end(); }

private:
    static std::vector<std::vector<T>>& Pool() {
        thread_local std::vector<std::vector<T>> pool;
        return pool;
    }
    static std::vector<T> Borrow() {
        auto& pool = Pool();
        if (pool.empty()) return {};
        std::vector<T> items = std::move(pool.back());
        pool.pop_back();
        return items;
    }

    std::vector<T> m_items;
};

}  // namespace Engine::Detail
