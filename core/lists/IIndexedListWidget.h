#pragma once
// A list widget that also shows the rank of its item.

namespace Varko::Framework {

/// Implemented, besides `IListWidget`, by the widgets of indexed scrollable lists.
template <typename M>
class IIndexedListWidget {
public:
    virtual ~IIndexedListWidget() = default;

    /// Shows the rank of the widget's item, that is its index in the list's model.
    virtual void SetIndex(int index) = 0;
};

}  // namespace Varko::Framework
