// The item store against a plain map and a list of ids in creation order, through many random
// additions and removals: lookups agree, and iteration keeps the creation order.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "server/facade/ItemStore.h"
#include "server/items/Item.h"
#include "server/items/ItemDescriptor.h"

namespace BrisenKovald::Server {
namespace {

namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;

std::shared_ptr<Item> MakeItem(std::int32_t id, const std::shared_ptr<ItemDescriptor>& descriptor) {
    Items::Item record;
    record.set_id(id);
    record.set_type(3);
    return std::make_shared<Item>(1, std::move(record), descriptor);
}

TEST(ItemStore, AgreesWithAMapAndKeepsTheCreationOrder) {
    ItemsDesc::ClientItemDescriptor desc;
    desc.set_type(3);
    const auto descriptor = std::make_shared<ItemDescriptor>(desc);
    ItemStore store;
    std::map<std::int32_t, Item*> reference;
    std::vector<std::int32_t> order;
    std::mt19937 rng(17);
    // Ids from a small range collide and re-appear; ids from all of int32 (negative too) spread.
    for (int round = 0; round < 40000; ++round) {
        const bool wide = round % 7 == 0;
        const std::int32_t id = wide ? std::int32_t(rng()) : std::int32_t(rng() % 3000);
        const bool remove = rng() % 100 < (round < 20000 ? 35 : 65);  // grow, then shrink
        if (remove) {
            const bool stored = reference.erase(id) != 0;
            ASSERT_EQ(store.Remove(id), stored) << id;
            if (stored) order.erase(std::find(order.begin(), order.end(), id));
        } else if (!reference.contains(id)) {
            auto item = MakeItem(id, descriptor);
            reference[id] = item.get();
            order.push_back(id);
            store.Add(std::move(item));
        }
        const std::int32_t probe = std::int32_t(rng() % 3000);
        const auto it = reference.find(probe);
        ASSERT_EQ(store.FindOrNull(probe), it == reference.end() ? nullptr : it->second) << probe;
        if (round % 997 == 0) {
            std::vector<std::int32_t> seen;
            store.ForEach([&](const std::shared_ptr<Item>& item) { seen.push_back(item->Id()); });
            ASSERT_EQ(seen, order);
            ASSERT_EQ(store.Size(), reference.size());
        }
    }
    for (const auto& [id, item] : reference) ASSERT_EQ(store.FindOrNull(id), item);
    store.Clear();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(store.FindOrNull(order.empty() ? 1 : order.front()), nullptr);
}

}  // namespace
}  // namespace BrisenKovald::Server
