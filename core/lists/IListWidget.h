#pragma once
// The contract of a widget shown by a pooled or scrollable widget list.

namespace Varko::Framework {

/// A row of a widget list, bound to one model value at a time.
///
/// A widget lives either in its list (active and bound) or in its pool (inactive and unbound). The
/// list calls `Set` when it hands the widget a value, and `Reset` just before the widget goes back
/// to its pool.
template <typename M>
class IListWidget {
public:
    virtual ~IListWidget() = default;

    /// Binds the widget to `model` and shows it; false when the widget cannot show this value (the
    /// list then gives the widget back to its pool).
    virtual bool Set(const M& model) = 0;
    /// The value bound last.
    [[nodiscard]] virtual M Model() const = 0;
    /// Unbinds; called just before the widget goes back to its pool.
    virtual void Reset() = 0;
};

}  // namespace Varko::Framework
