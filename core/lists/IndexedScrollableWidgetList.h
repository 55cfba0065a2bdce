#pragma once
// A scrollable widget list that tells every widget its rank.

#include <concepts>

#include "core/lists/IIndexedListWidget.h"
#include "core/lists/ScrollableWidgetList.h"

namespace Varko::Framework {

/// A `ScrollableWidgetList` with the pinned own row whose widgets show their rank (their model
/// index) through `IIndexedListWidget`.
template <typename M, typename W>
    requires std::derived_from<W, IIndexedListWidget<M>>
class IndexedScrollableWidgetList : public ScrollableWidgetList<M, W> {
public:
    explicit IndexedScrollableWidgetList(ScrollableWidgetListBehaviour& listBehaviour)
        : ScrollableWidgetList<M, W>(listBehaviour, true) {}

protected:
    void SetIndex(W& widget, int index) override { widget.SetIndex(index); }
};

}  // namespace Varko::Framework
