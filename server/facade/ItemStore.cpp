#include "server/facade/ItemStore.h"

#include <algorithm>
#include <bit>

#include "server/items/Item.h"

namespace BrisenKovald::Server {
namespace {

constexpr std::size_t kMinCapacity = 16;

}  // namespace

ItemStore::ItemStore() { Rebuild(kMinCapacity); }

ItemStore::~ItemStore() = default;

std::size_t ItemStore::Home(std::int32_t id) const noexcept {
    // Fibonacci hashing: the top bits of the product, so that runs of consecutive ids (the usual
    // case) and ids that differ only in high bits both spread over the whole table. (Keeping
    // neighbours in neighbouring buckets would let two runs land on one stretch and probe through
    // each other.)
    return std::size_t((std::uint32_t(id) * 0x9E3779B1u) >> m_shift);
}

std::size_t ItemStore::Probe(std::int32_t id) const noexcept {
    const std::size_t mask = m_table.size() - 1;
    std::size_t i = Home(id);
    while (m_table[i].slot != 0 && m_table[i].id != id) i = (i + 1) & mask;
    return i;
}

Item* ItemStore::FindOrNull(std::int32_t id) const noexcept {
    const Bucket& bucket = m_table[Probe(id)];
    return bucket.slot == 0 ? nullptr : m_slots[bucket.slot - 1].get();
}

void ItemStore::PrefetchBucket(std::int32_t id) const noexcept { __builtin_prefetch(&m_table[Home(id)]); }

void ItemStore::PrefetchItem(std::int32_t id) const noexcept {
    const Bucket& bucket = m_table[Probe(id)];
    if (bucket.slot == 0) return;
    const Item* item = m_slots[bucket.slot - 1].get();
    // The record the update swaps spans the item's first few lines.
    const auto* bytes = reinterpret_cast<const char*>(item);
    // The item need not start a line: its last byte's line is fetched too.
    for (std::size_t offset = 0; offset < sizeof(Item); offset += 64) __builtin_prefetch(bytes + offset, 1);
    __builtin_prefetch(bytes + sizeof(Item) - 1, 1);
}

void ItemStore::Add(std::shared_ptr<Item> item) {
    if ((m_count + 1) * 2 > m_table.size()) Grow();
    const std::int32_t id = item->Id();
    Bucket& bucket = m_table[Probe(id)];
    m_slots.push_back(std::move(item));
    bucket.id = id;
    bucket.slot = std::uint32_t(m_slots.size());
    ++m_count;
}

bool ItemStore::Remove(std::int32_t id) {
    const std::size_t index = Probe(id);
    if (m_table[index].slot == 0) return false;
    m_slots[m_table[index].slot - 1].reset();
    EraseBucket(index);
    --m_count;
    // Removed slots are dropped once they outnumber the items, so iteration stays linear in them.
    if (m_slots.size() > 2 * m_count + kMinCapacity) Compact();
    return true;
}

void ItemStore::Clear() noexcept {
    m_slots.clear();
    std::fill(m_table.begin(), m_table.end(), Bucket{});
    m_count = 0;
}

void ItemStore::EraseBucket(std::size_t index) noexcept {
    // Backward-shift deletion: later buckets of the same probe run move up, so no tombstones.
    const std::size_t mask = m_table.size() - 1;
    std::size_t hole = index;
    for (std::size_t j = (hole + 1) & mask; m_table[j].slot != 0; j = (j + 1) & mask) {
        const std::size_t home = Home(m_table[j].id);
        // The bucket stays when its home lies cyclically in (hole, j].
        const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (stays) continue;
        m_table[hole] = m_table[j];
        hole = j;
    }
    m_table[hole] = Bucket{};
}

void ItemStore::Grow() { Rebuild(m_table.size() * 2); }

void ItemStore::Compact() { Rebuild(m_table.size()); }

// Drops the removed slots and fills a table of `capacity` buckets (a power of two) anew.
void ItemStore::Rebuild(std::size_t capacity) {
    m_table.assign(capacity, Bucket{});
    m_shift = 32u - unsigned(std::countr_zero(capacity));
    std::erase(m_slots, nullptr);
    for (std::size_t s = 0; s < m_slots.size(); ++s) {
        Bucket& bucket = m_table[Probe(m_slots[s]->Id())];
        bucket.id = m_slots[s]->Id();
        bucket.slot = std::uint32_t(s + 1);
    }
}

}  // namespace BrisenKovald::Server
