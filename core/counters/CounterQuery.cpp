#include "core/counters/CounterQuery.h"

namespace Varko::Core {

const CounterQuery CounterQuery::EMPTY{};

CounterQuery CounterQuery::Combine(std::initializer_list<CounterQuery> queries) {
    std::vector<CounterQueryItem> all;
    for (const CounterQuery& query : queries) {
        if (query.items) all.insert(all.end(), query.items->begin(), query.items->end());
    }
    return CounterQuery(std::move(all));
}

}  // namespace Varko::Core
