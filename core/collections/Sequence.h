#pragma once
// A lazily evaluated, re-enumerable sequence: the client's stand-in for "an enumerable of T".

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Varko::Core {

/// One pass over a sequence. `Next` gives the next element, or nothing once the pass has ended;
/// destroying the enumerator releases whatever it holds of its source (ending a pass early).
template <typename T>
class Enumerator final {
public:
    using NextFunc = std::function<std::optional<T>()>;

    Enumerator() = default;
    explicit Enumerator(NextFunc next) : m_next(std::move(next)) {}

    /// The next element; nothing when the pass has ended. After the end it keeps answering nothing.
    std::optional<T> Next() {
        if (!m_next) return std::nullopt;
        std::optional<T> value = m_next();
        if (!value) m_next = nullptr;  // release the source as soon as the pass is over
        return value;
    }

    /// Restarting a pass in place is not supported: start a new pass from the sequence instead.
    [[noreturn]] void Reset() { throw std::logic_error("Enumerator reset is not supported"); }

private:
    NextFunc m_next;
};

/// A recipe for passes over some elements.
///
/// Contract:
/// - Nothing is read from the source before the first element of a pass is asked for.
/// - Every `GetEnumerator` starts a new pass from the source, with the arguments the sequence was
///   made with; passes do not share state.
/// - A sequence made by `Of` or from a list owns a copy of the elements; one made by `Over` only
///   refers to its container, which must outlive every pass.
template <typename T>
class Sequence final {
public:
    using value_type = T;
    using Factory = std::function<Enumerator<T>()>;

    /// The empty sequence.
    Sequence() : m_factory([] { return Enumerator<T>(); }) {}
    explicit Sequence(Factory factory) : m_factory(std::move(factory)) {}
    Sequence(std::initializer_list<T> values) : Sequence(Of(std::vector<T>(values))) {}

    /// A sequence over its own copy of the values.
    static Sequence Of(std::vector<T> values) {
        auto shared = std::make_shared<const std::vector<T>>(std::move(values));
        return Sequence([shared] {
            return Enumerator<T>([shared, index = std::size_t{0}]() mutable -> std::optional<T> {
                if (index >= shared->size()) return std::nullopt;
                return (*shared)[index++];
            });
        });
    }

    /// A sequence that reads the container (any range of T) at every pass, by reference.
    template <typename Container>
    static Sequence Over(const Container& container) {
        const Container* source = &container;
        return Sequence([source] {
            return Enumerator<T>([source, it = std::begin(*source)]() mutable -> std::optional<T> {
                if (it == std::end(*source)) return std::nullopt;
                return T(*it++);
            });
        });
    }

    [[nodiscard]] Enumerator<T> GetEnumerator() const { return m_factory(); }

    /// Reads one whole pass into a vector.
    [[nodiscard]] std::vector<T> ToVector() const {
        std::vector<T> result;
        Enumerator<T> e = GetEnumerator();
        while (auto value = e.Next()) result.push_back(std::move(*value));
        return result;
    }

    /// Input iterator over one pass, for range-for.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(Enumerator<T> e) : m_state(std::make_shared<State>(State{std::move(e), {}})) { Advance(); }

        reference operator*() const { return *m_state->current; }
        pointer operator->() const { return &*m_state->current; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(const iterator& other) const { return AtEnd() == other.AtEnd(); }

    private:
        struct State {
            Enumerator<T> enumerator;
            std::optional<T> current;
        };
        void Advance() {
            m_state->current = m_state->enumerator.Next();
            if (!m_state->current) m_state.reset();
        }
        [[nodiscard]] bool AtEnd() const { return !m_state; }
        std::shared_ptr<State> m_state;
    };

    [[nodiscard]] iterator begin() const { return iterator(GetEnumerator()); }
    [[nodiscard]] iterator end() const { return iterator(); }

private:
    Factory m_factory;
};

}  // namespace Varko::Core
