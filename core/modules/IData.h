#pragma once
// Data modules and their observers.

#include <utility>
#include <vector>

#include "core/modules/IActor.h"
#include "core/modules/IModule.h"

namespace Varko::Framework {

/// A module that holds data: `IData<V>` one value, `IData<K, V>` values by key.
template <typename... Ts>
class IData;

template <typename V>
class IData<V> : public virtual IModule {
public:
    /// True and the data when present, else false and `elseData`.
    virtual bool Value(V& data, const V& elseData) = 0;
    /// The data, or `elseData`.
    [[nodiscard]] V Value(const V& elseData) {
        V data{};
        Value(data, elseData);
        return data;
    }
};

template <typename K, typename V>
class IData<K, V> : public virtual IModule {
public:
    virtual bool Value(const K& key, V& data, const V& elseData) = 0;
    [[nodiscard]] V Value(const K& key, const V& elseData) {
        V data{};
        Value(key, data, elseData);
        return data;
    }
    /// Every key.
    [[nodiscard]] virtual std::vector<K> Keys() = 0;
    /// Every (key, value) pair.
    [[nodiscard]] virtual std::vector<std::pair<K, V>> Data() = 0;
};

/// An observer of a data module: `IDataObserver<V>` of one value, `IDataObserver<K, V>` by key.
template <typename... Ts>
class IDataObserver;

template <typename V>
class IDataObserver<V> : public virtual IActor {
public:
    virtual void OnDataChanged(const V& data, const V& prevOrDefault) = 0;
    virtual void OnDataRemoved(const V& data) = 0;
};

template <typename K, typename V>
class IDataObserver<K, V> : public virtual IActor {
public:
    virtual void OnDataChanged(const K& key, const V& data, const V& prevOrDefault) = 0;
    virtual void OnDataRemoved(const K& key, const V& data) = 0;
};

}  // namespace Varko::Framework
