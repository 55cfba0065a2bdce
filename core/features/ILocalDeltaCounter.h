#pragma once
// What a feature's view asks of a count of the player's consumables that can hold an amount back.

namespace BrisenKovald::Server {
class ItemUnit;
}

namespace Varko::Features {

/// A scene component showing the player's count of one item type, less an amount an animation
/// still has to deliver (the player's profile views implement it), so a view of another feature
/// finds it by a cast. Main thread only.
class ILocalDeltaCounter {
public:
    virtual ~ILocalDeltaCounter() = default;
    /// For a unit of the counter's type: holds its amount back (replacing an earlier one).
    virtual void AddLocalDelta(const BrisenKovald::Server::ItemUnit& item) = 0;
    /// Holds nothing back any more.
    virtual void ResetLocalDelta() = 0;

protected:
    ILocalDeltaCounter() = default;
    ILocalDeltaCounter(const ILocalDeltaCounter&) = default;
    ILocalDeltaCounter& operator=(const ILocalDeltaCounter&) = default;
};

}  // namespace Varko::Features
