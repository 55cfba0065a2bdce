/*
 * Keeps the log-in's resource items and changes them as prices and rewards come in, adding a copy
 * of the changed item to the caller's reply. Keep has to run first: until then Find returns null,
 * Count gives 0, and Pay and Grant refuse.
 */
#include "tools/devserver/DevWallet.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace Varko::DevServer {

using BrisenKovald::Enums::ItemType;

namespace {

constexpr ItemType kResources[] = {ItemType::coins,      ItemType::energy,             ItemType::shield,
                                   ItemType::diamonds,   ItemType::toolRepair,         ItemType::toolLocationShield,
                                   ItemType::toolCollectRestart};

std::int64_t Held(const DevWallet::Item& item, ItemType type) { return type == ItemType::coins ? item.num3() : item.num1(); }

void Set(DevWallet::Item& item, ItemType type, std::int64_t value) {
    if (type == ItemType::coins) {
        item.set_num3(std::max<std::int64_t>(0, value));
    } else {
        // The callers' sums are 64-bit, so a reward past the 32-bit limit stops at 2147483647 here
        // instead of wrapping negative.
        item.set_num1(static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max())));
    }
}

}  // namespace

void DevWallet::Keep(const ItemList& initial) {
    items.clear();
    for (const Item& item : initial.changed()) {
        const auto type = static_cast<ItemType>(item.type());
        // Of two items of one type the later one is kept.
        if (std::find(std::begin(kResources), std::end(kResources), type) != std::end(kResources)) items[type] = item;
    }
}

DevWallet::Item* DevWallet::Find(ItemType type) {
    const auto found = items.find(type);
    return found == items.end() ? nullptr : &found->second;
}

std::int64_t DevWallet::Count(ItemType type) const {
    const auto found = items.find(type);
    return found == items.end() ? 0 : Held(found->second, type);
}

bool DevWallet::Pay(ItemType type, std::int64_t count, ItemList& reply) {
    Item* item = Find(type);
    // The checks come before Set, which would otherwise turn an overdraft into 0.
    if (item == nullptr || count < 0 || Held(*item, type) < count) return false;
    Set(*item, type, Held(*item, type) - count);
    *reply.add_changed() = *item;
    return true;
}

bool DevWallet::Grant(ItemType type, std::int64_t count, ItemList& reply) {
    Item* item = Find(type);
    if (item == nullptr) {
        Engine::Log::InfoF("[DevServer] [Wallet] no {0} item here: {1} of it not granted", BrisenKovald::Enums::ToString(type), count);
        return false;
    }
    Set(*item, type, Held(*item, type) + count);
    *reply.add_changed() = *item;
    return true;
}

bool DevWallet::GrantPacked(std::int32_t packed, ItemList& reply) {
    // The type sits above the low 18 bits, which hold a count up to 262143: 1310820 is 5 * 262144
    // + 100, so type 5 and count 100.
    return Grant(static_cast<ItemType>(packed >> 18), packed & ((1 << 18) - 1), reply);
}

}  // namespace Varko::DevServer
