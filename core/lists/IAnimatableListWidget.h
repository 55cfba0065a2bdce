#pragma once
// A list widget that can show an entry on its way to a new rank.

namespace Varko::Framework {

/// Implemented, besides `IListWidget` and `IIndexedListWidget`, by the widgets of animated lists.
template <typename M>
class IAnimatableListWidget {
public:
    virtual ~IAnimatableListWidget() = default;

    /// Shows the entry as it looks at the intermediate `rank`, `progress` (0..1) into its move.
    virtual void Animate(int rank, float progress) = 0;
    /// Plays the landing effect.
    virtual void PlayEffect() = 0;
};

}  // namespace Varko::Framework
