#pragma once

#include <functional>
#include <utility>

namespace Varko::Framework {

/// A value computed from a source on demand and kept until invalidated.
///
/// A getter that throws leaves the previous value in place and no longer marked stale.
template <typename TSource, typename TValue>
class ObjectCache {
public:
    explicit ObjectCache(std::function<TValue(const TSource&)> getter) : m_getter(std::move(getter)) {}

    const TValue& Get(const TSource& source) {
        if (!m_invalid) return m_cache;
        m_invalid = false;
        m_cache = m_getter(source);
        return m_cache;
    }
    void Invalidate() { m_invalid = true; }

private:
    bool m_invalid = true;
    std::function<TValue(const TSource&)> m_getter;
    TValue m_cache{};
};

/// One value.
template <typename T>
class Box {
public:
    Box() = default;
    explicit Box(T value) : Value(std::move(value)) {}
    operator const T&() const { return Value; }  // NOLINT: converts like the value
    T Value{};
};

/// A value made of a getter and a setter.
template <typename T>
class Property {
public:
    Property(std::function<T()> get, std::function<void(T)> set) : m_get(std::move(get)), m_set(std::move(set)) {}
    [[nodiscard]] T Value() const { return m_get(); }
    void SetValue(T value) { m_set(std::move(value)); }
    operator T() const { return m_get(); }  // NOLINT: converts like the value

private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
};

}  // namespace Varko::Framework
