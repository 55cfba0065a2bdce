/*
 * Joins counter queries and moves them to and from JSON, where a query is an object with an
 * `items` array and counters and operators are stored as numbers. Renaming an enum member
 * therefore keeps stored queries readable, but renumbering one changes their meaning.
 */
#include "core/counters/CounterQuery.h"

#include "engine/json/Json.h"

namespace Varko::Core {

const CounterQuery CounterQuery::EMPTY{};

CounterQuery CounterQuery::Combine(std::initializer_list<CounterQuery> queries) {
    std::vector<CounterQueryItem> all;
    for (const CounterQuery& query : queries) {
        // Items are appended in argument order and repeats are kept; a query without items adds
        // nothing.
        if (query.items) all.insert(all.end(), query.items->begin(), query.items->end());
    }
    return CounterQuery(std::move(all));
}

void ReadJson(const Engine::Json::Value& object, CounterQueryItem& item) {
    // The locals start from the item's present values, so an absent key writes the old value back.
    auto counter = static_cast<std::int32_t>(item.counter);
    auto compareOp = static_cast<std::int32_t>(item.compareOp);
    Engine::Json::Read(object, "counter", counter);
    Engine::Json::Read(object, "compareOp", compareOp);
    Engine::Json::Read(object, "reference", item.reference);
    // The number is not checked: 10 is stored although it names no counter.
    item.counter = static_cast<CounterID>(counter);
    item.compareOp = static_cast<CounterCompareOp>(compareOp);
}

void WriteJson(Engine::Json::Value& object, const CounterQueryItem& item) {
    Engine::Json::Write(object, "counter", static_cast<std::int32_t>(item.counter));
    Engine::Json::Write(object, "compareOp", static_cast<std::int32_t>(item.compareOp));
    Engine::Json::Write(object, "reference", item.reference);
}

void ReadJson(const Engine::Json::Value& object, CounterQuery& query) {
    std::vector<CounterQueryItem> items;
    // Read into a local first, so a failed read leaves the query's items as they were.
    if (Engine::Json::Read(object, "items", items)) query.items = std::move(items);
}

void WriteJson(Engine::Json::Value& object, const CounterQuery& query) {
    // Writes no key at all when the query has no items set.
    if (query.items) Engine::Json::Write(object, "items", *query.items);
}

}  // namespace Varko::Core
