#pragma once
// The facade's items by id: lookup in constant time, iteration in the order the items were added.
//
// The order matters: a disconnect removes every item, and an initial list the items it lacks, in
// the store's iteration order, and the removal events follow it. Here that order is the order of
// creation, whatever the ids. An id is found through an open-addressing table (linear probing,
// at most half full), so applying a list costs the same per record at 1,000 items as at 100,000.
//
// Main thread only, like the facade that owns it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace BrisenKovald::Server {

class Item;

class ItemStore final {
public:
    ItemStore();
    ~ItemStore();
    ItemStore(const ItemStore&) = delete;
    ItemStore& operator=(const ItemStore&) = delete;

    [[nodiscard]] Item* FindOrNull(std::int32_t id) const noexcept;
    /// Hints that `id` is looked up soon: its bucket is fetched into the cache. A long list asks
    /// this some records ahead, so that its lookups do not wait on memory one after the other.
    void PrefetchBucket(std::int32_t id) const noexcept;
    /// The same for the item itself, once its bucket is near (a lookup that hints the record).
    void PrefetchItem(std::int32_t id) const noexcept;
    /// Adds an item whose id is not stored yet; it comes last in the order.
    void Add(std::shared_ptr<Item> item);
    /// False when the id is not stored.
    bool Remove(std::int32_t id);
    void Clear() noexcept;
    [[nodiscard]] std::size_t Size() const noexcept { return m_count; }

    /// Calls `f(const std::shared_ptr<Item>&)` for every item in order. `f` must not change the store.
    template <typename F>
    void ForEach(F&& f) const {
        for (const auto& item : m_slots) {
            if (item) f(item);
        }
    }

private:
    /// One bucket of the table: an id and its slot in `m_slots` plus one (0: empty bucket).
    struct Bucket {
        std::int32_t id = 0;
        std::uint32_t slot = 0;
    };

    [[nodiscard]] std::size_t Home(std::int32_t id) const noexcept;
    /// The bucket of `id`, or of the empty bucket where it would go.
    [[nodiscard]] std::size_t Probe(std::int32_t id) const noexcept;
    void Grow();
    void Compact();
    void Rebuild(std::size_t capacity);
    void EraseBucket(std::size_t index) noexcept;

    /// Items in order; removed ones leave a null until the next compaction.
    std::vector<std::shared_ptr<Item>> m_slots;
    std::vector<Bucket> m_table;
    std::size_t m_count = 0;
    unsigned m_shift = 0;  ///< 32 less the log2 of the table's size (a power of two)
};

}  // namespace BrisenKovald::Server
