#pragma once
// The contract between the slot screens and their win effects.

#include <string>

namespace Engine {
class GameObject;
}
namespace Varko::Bandit {
class BanditWinInfo;
}

namespace Varko::FX::Bandit {

/// A win effect on a template's root: the screen makes the template under its effect container,
/// calls `Init` with the spin's result and the parent of the screen's object, and writes the text
/// id it names into its score line. The effect then runs from its own animation; the screen
/// waits for the root's `IAnimationComplete`, when it has one. Main thread only.
class IBanditEffect {
public:
    virtual ~IBanditEffect() = default;
    /// A text id for the screen's score line while the effect runs; empty: none.
    [[nodiscard]] virtual const std::string& TextIdToWriteInScore() const = 0;
    virtual void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) = 0;

protected:
    IBanditEffect() = default;
    IBanditEffect(const IBanditEffect&) = default;
    IBanditEffect& operator=(const IBanditEffect&) = default;
};

}  // namespace Varko::FX::Bandit
