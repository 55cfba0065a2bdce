#pragma once
// The project's own generic functions over sequences, lists and arrays.
//
// Lists and arrays are std::vector; lazy sequences are Sequence<T>. Functions that draw random
// numbers use the engine's shared generator (Engine::Random), which the client never seeds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/collections/Sequence.h"
#include "engine/Random.h"

namespace Varko::Core::Extensions {

namespace Detail {

inline bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <typename V>
std::string TextOf(const V& value) {
    if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return fmt::format("{}", value);
    }
}

template <typename T>
struct IsTuple : std::false_type {};
template <typename... Ts>
struct IsTuple<std::tuple<Ts...>> : std::true_type {};

}  // namespace Detail

/// list[index], or the last element when the index lies outside the list.
/// Throws std::runtime_error on an empty list.
template <typename T>
const T& GetOrLast(const std::vector<T>& list, int index) {
    if (list.empty()) throw std::runtime_error("[Extensions] [GetOrLast] List couldn't be empty.");
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return list.back();
    return list[static_cast<std::size_t>(index)];
}

/// A uniformly drawn element. Throws std::runtime_error on an empty list.
template <typename T>
const T& PickRandom(const std::vector<T>& list) {
    if (list.empty()) throw std::runtime_error("[Extensions] [PickRandom] List couldn't be empty.");
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

/// A uniformly drawn element, or T's default for an empty array (nothing is drawn then).
template <typename T>
T RandomOrDefault(const std::vector<T>& array) {
    if (array.empty()) return T{};
    return array[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
}

/// origVal when present and not empty; otherwise elseVal's text form.
template <typename V>
std::string NotNullNotEmptyOrElse(std::optional<std::string_view> origVal, const V& elseVal) {
    if (origVal && !origVal->empty()) return std::string(*origVal);
    return Detail::TextOf(elseVal);
}

/// origVal when present and holding a character other than white space; otherwise elseVal's text.
template <typename V>
std::string NotNullNotWhiteSpaceOrElse(std::optional<std::string_view> origVal, const V& elseVal) {
    if (origVal && std::any_of(origVal->begin(), origVal->end(), [](char c) { return !Detail::IsWhiteSpace(c); })) {
        return std::string(*origVal);
    }
    return Detail::TextOf(elseVal);
}

/// Exchanges two elements; an index outside the list throws std::out_of_range.
template <typename T>
void Swap(std::vector<T>& list, int index1, int index2) {
    using std::swap;
    swap(list.at(static_cast<std::size_t>(index1)), list.at(static_cast<std::size_t>(index2)));
}

/// Count times, exchanges two independently drawn positions (which may be equal).
/// NOTE: this is a random arrangement but not a uniformly distributed one; kept so because draws
/// and results must stay as they always were for a given generator state.
template <typename T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int n = 0; n < count; ++n) {
        const int i = Engine::Random::Range(0, count);
        const int j = Engine::Random::Range(0, count);
        Swap(list, i, j);
    }
}

/// Lazily numbers the elements: (start, first), (start + 1, second), ...
template <typename T>
Sequence<std::tuple<int, T>> Enumerate(Sequence<T> source, int start) {
    return Sequence<std::tuple<int, T>>([source = std::move(source), start] {
        // The source's pass is started only when the first element is asked for.
        return Enumerator<std::tuple<int, T>>(
            [source, index = start, e = std::optional<Enumerator<T>>()]() mutable -> std::optional<std::tuple<int, T>> {
                if (!e) e = source.GetEnumerator();
                auto value = e->Next();
                if (!value) return std::nullopt;
                return std::tuple<int, T>(index++, std::move(*value));
            });
    });
}

/// The tuples for which the predicate, taking the tuple's fields as arguments, holds.
template <typename Tuple, typename Predicate>
    requires Detail::IsTuple<Tuple>::value
Sequence<Tuple> Where(Sequence<Tuple> source, Predicate predicate) {
    return Sequence<Tuple>([source = std::move(source), predicate] {
        return Enumerator<Tuple>([predicate, e = source.GetEnumerator()]() mutable -> std::optional<Tuple> {
            while (auto value = e.Next()) {
                if (std::apply(predicate, *value)) return value;
            }
            return std::nullopt;
        });
    });
}

/// select's results over the tuples, each called with the tuple's fields as arguments.
template <typename Tuple, typename SelectFn>
    requires Detail::IsTuple<Tuple>::value
auto Select(Sequence<Tuple> source, SelectFn select) {
    using R = std::decay_t<decltype(std::apply(select, std::declval<Tuple&>()))>;
    return Sequence<R>([source = std::move(source), select] {
        return Enumerator<R>([select, e = source.GetEnumerator()]() mutable -> std::optional<R> {
            auto value = e.Next();
            if (!value) return std::nullopt;
            return std::apply(select, *value);
        });
    });
}

/// True when the predicate holds for every tuple (true for an empty source); stops at the first
/// tuple that fails.
template <typename Tuple, typename Predicate>
    requires Detail::IsTuple<Tuple>::value
bool All(const Sequence<Tuple>& source, Predicate predicate) {
    Enumerator<Tuple> e = source.GetEnumerator();
    while (auto value = e.Next()) {
        if (!std::apply(predicate, *value)) return false;
    }
    return true;
}

/// Elements at equal positions, combined into pairs; ends with the shorter input.
template <typename A, typename B>
Sequence<std::tuple<A, B>> Zip(Sequence<A> first, Sequence<B> second) {
    using R = std::tuple<A, B>;
    return Sequence<R>([first = std::move(first), second = std::move(second)] {
        return Enumerator<R>([first, second, a = std::optional<Enumerator<A>>(),
                              b = std::optional<Enumerator<B>>()]() mutable -> std::optional<R> {
            if (!a) a = first.GetEnumerator(), b = second.GetEnumerator();
            auto x = a->Next();
            if (!x) return std::nullopt;
            auto y = b->Next();
            if (!y) return std::nullopt;
            return R(std::move(*x), std::move(*y));
        });
    });
}

/// Triples: first zipped with second, then each pair with the element of third.
template <typename A, typename B, typename C>
Sequence<std::tuple<A, B, C>> Zip(Sequence<A> first, Sequence<B> second, Sequence<C> third) {
    return Select(Zip(Zip(std::move(first), std::move(second)), std::move(third)),
                  [](const std::tuple<A, B>& ab, const C& c) {
                      return std::tuple<A, B, C>(std::get<0>(ab), std::get<1>(ab), c);
                  });
}

/// Quadruples: first zipped with second, third with fourth, then the two pair sequences.
template <typename A, typename B, typename C, typename D>
Sequence<std::tuple<A, B, C, D>> Zip(Sequence<A> first, Sequence<B> second, Sequence<C> third,
                                     Sequence<D> fourth) {
    return Select(Zip(Zip(std::move(first), std::move(second)), Zip(std::move(third), std::move(fourth))),
                  [](const std::tuple<A, B>& ab, const std::tuple<C, D>& cd) {
                      return std::tuple<A, B, C, D>(std::get<0>(ab), std::get<1>(ab), std::get<0>(cd),
                                                    std::get<1>(cd));
                  });
}

/// The inner sequences' elements, one inner sequence after the other.
template <typename T>
Sequence<T> Flatten(Sequence<Sequence<T>> source) {
    return Sequence<T>([source = std::move(source)] {
        return Enumerator<T>([outer = source.GetEnumerator(), inner = std::optional<Enumerator<T>>()]() mutable
                             -> std::optional<T> {
            for (;;) {
                if (inner) {
                    if (auto value = inner->Next()) return value;
                    inner.reset();
                }
                auto next = outer.Next();
                if (!next) return std::nullopt;
                inner = next->GetEnumerator();
            }
        });
    });
}

/// At most max elements. The count is checked after each fetch, so over a longer source one more
/// element is fetched than yielded (and one is fetched even for max <= 0).
template <typename T>
Sequence<T> TakeMax(Sequence<T> source, int max) {
    return Sequence<T>([source = std::move(source), max] {
        return Enumerator<T>(
            [source, counter = max, e = std::optional<Enumerator<T>>()]() mutable -> std::optional<T> {
                if (!e) e = source.GetEnumerator();
                auto value = e->Next();
                if (!value) return std::nullopt;
                if (counter-- > 0) return value;
                e.reset();  // the pass ends here: release the source
                return std::nullopt;
            });
    });
}

/// Handler of a source's failure in `Catch`.
using CatchHandler = std::function<void(const std::exception&)>;

/// The source's elements, in order; an exception raised by the source while producing an element
/// ends the sequence there (the handler, when given, is called once with it). Exceptions raised by
/// the consumer between two elements are not caught.
template <typename T>
Sequence<T> Catch(Sequence<T> source, CatchHandler catchOrNull = nullptr) {
    return Sequence<T>([source = std::move(source), catchOrNull] {
        return Enumerator<T>([source, catchOrNull, e = std::optional<Enumerator<T>>()]() mutable
                             -> std::optional<T> {
            try {
                if (!e) e = source.GetEnumerator();
                return e->Next();
            } catch (const std::exception& error) {
                e.reset();
                if (catchOrNull) catchOrNull(error);
            } catch (...) {
                e.reset();
                if (catchOrNull) catchOrNull(std::runtime_error("unknown exception"));
            }
            return std::nullopt;
        });
    });
}

/// A new array with the same elements in the same order.
template <typename T>
std::vector<T> Copy(const std::vector<T>& array) {
    return array;
}

/// A copy sorted by T's natural order (not stable); the input stays as it was.
template <typename T>
std::vector<T> Sorted(const std::vector<T>& array) {
    std::vector<T> copy = array;
    std::sort(copy.begin(), copy.end());
    return copy;
}

/// Inserts el before the first element x with comparison(el, x) <= 0 (at the end when none) and
/// returns its index; a new element thus goes before the elements that compare equal to it.
template <typename T, typename Comparison>
int InsertSorted(std::vector<T>& list, T el, Comparison comparison) {
    std::size_t index = 0;
    while (index < list.size() && comparison(el, list[index]) > 0) ++index;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(el));
    return static_cast<int>(index);
}

/// Removes the element at index by moving the last element into its place (order is not kept).
/// False and no change when the index lies outside the list.
template <typename T>
bool SwapEraseAt(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return false;
    const std::size_t i = static_cast<std::size_t>(index);
    if (i + 1 != list.size()) list[i] = std::move(list.back());
    list.pop_back();
    return true;
}

/// Removes the first element equal to el as `SwapEraseAt` does; false when there is none.
template <typename T, typename U>
bool SwapErase(std::vector<T>& list, const U& el) {
    auto it = std::find(list.begin(), list.end(), el);
    if (it == list.end()) return false;
    return SwapEraseAt(list, static_cast<int>(it - list.begin()));
}

}  // namespace Varko::Core::Extensions
