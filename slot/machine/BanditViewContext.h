#pragma once
// What the slot screens' components reach of the game context.

namespace Varko::Features {
class IActionRaid;
}

namespace Varko::Bandit {

/// The object that the game context installs with `GameBehaviour::SetContext` implements it next
/// to `IViewContext`; the slot screens' components find it by a cast. The getters answer null
/// while the manager does not exist.
class IBanditViewContext {
public:
    virtual ~IBanditViewContext() = default;

    /// The raid target the raid target view shows.
    [[nodiscard]] virtual Features::IActionRaid* ActionRaidOrNull() = 0;

protected:
    IBanditViewContext() = default;
    IBanditViewContext(const IBanditViewContext&) = default;
    IBanditViewContext& operator=(const IBanditViewContext&) = default;
};

/// The installed context as `IBanditViewContext`, or null.
[[nodiscard]] IBanditViewContext* BanditContextOrNull();

}  // namespace Varko::Bandit
