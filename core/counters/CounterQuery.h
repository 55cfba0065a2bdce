#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "core/counters/CounterQueryItem.h"
#include "engine/json/JsonFwd.h"

namespace Varko::Core {

/// A condition over the counters: holds when every item holds ("all of"). A query without items
/// (no array, or an empty one) always holds.
class CounterQuery {
public:
    /// The query with no array.
    static const CounterQuery EMPTY;

    /// The query with no array.
    constexpr CounterQuery() = default;
    /// A query over its own copy of the items.
    CounterQuery(std::initializer_list<CounterQueryItem> items) : items(std::vector<CounterQueryItem>(items)) {}
    explicit CounterQuery(std::vector<CounterQueryItem> items) : items(std::move(items)) {}

    /// The items of the queries, concatenated in argument order into one new array; queries
    /// without items contribute nothing.
    [[nodiscard]] static CounterQuery Combine(std::initializer_list<CounterQuery> queries);

    /// The items; null when the query has no array.
    [[nodiscard]] const std::vector<CounterQueryItem>* ItemsOrNull() const { return items ? &*items : nullptr; }
    /// Whether the query has no item at all (and so always holds).
    [[nodiscard]] bool IsEmpty() const { return !items || items->empty(); }

    friend bool operator==(const CounterQuery&, const CounterQuery&) = default;

    /// The items, when the query has an array.
    std::optional<std::vector<CounterQueryItem>> items;
};

/// Data-asset forms: an item is {"counter": number, "compareOp": number, "reference": number}, a
/// query {"items": [item, ...]} (no "items" key, or null, is the query with no array). Absent or
/// unfitting values keep their defaults.
void ReadJson(const Engine::Json::Value& object, CounterQueryItem& item);
void WriteJson(Engine::Json::Value& object, const CounterQueryItem& item);
void ReadJson(const Engine::Json::Value& object, CounterQuery& query);
void WriteJson(Engine::Json::Value& object, const CounterQuery& query);

}  // namespace Varko::Core
