#pragma once
// A value decoded from an item once and kept until its owner declares it stale.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace BrisenKovald::Server {

class Item;

namespace Detail {

template <typename T>
std::string CacheText(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (requires { value.has_value(); *value; }) {  // std::optional
        return value.has_value() ? CacheText(*value) : std::string("Empty");
    } else if constexpr (requires { value == nullptr; *value; }) {  // pointers, shared_ptr
        return value == nullptr ? std::string("Empty") : CacheText(*value);
    } else {
        return "Value";
    }
}

}  // namespace Detail

/// Caches one value read from an item.
///
/// The cache holds no reference to the item and never notices a change by itself: the owner (as
/// a rule the item's aspect) calls `Invalidate` whenever the item is updated and passes the item
/// again at each read. While the cache is filled, the item passed to `Get` is not looked at.
template <typename T>
class ValueCache {
public:
    using Reader = std::function<T(const Item&)>;

    explicit ValueCache(Reader reader) : m_reader(std::move(reader)) {}
    virtual ~ValueCache() = default;

    /// The kept value; read from `item` first when the cache is dirty.
    const T& Get(const Item& item) {
        if (m_dirty) {
            m_cache = m_reader(item);
            m_dirty = false;
        }
        return *m_cache;
    }

    void Invalidate() { m_dirty = true; }
    [[nodiscard]] bool IsDirty() const { return m_dirty; }

    /// "Dirty", or the kept value's text ("Empty" for a missing object).
    [[nodiscard]] std::string ToString() const { return m_dirty ? "Dirty" : Detail::CacheText(*m_cache); }

private:
    bool m_dirty = true;
    Reader m_reader;
    std::optional<T> m_cache;
};

}  // namespace BrisenKovald::Server
