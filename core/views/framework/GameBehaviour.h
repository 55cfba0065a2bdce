#pragma once

#include "engine/scene/Component.h"

namespace Varko::Framework {

class IViewContext;

/// Base of the game's scene components: gives them the one game context.
class GameBehaviour : public Engine::Component {
public:
    /// The game context; throws `GamePanicException` while none is installed.
    [[nodiscard]] static IViewContext& Context();
    /// The game context, or null while none is installed.
    [[nodiscard]] static IViewContext* ContextOrNull();
    /// Installed by the game context when it is made (null removes it). Either way the feature
    /// contexts of `Contexts` start empty: the new context registers its own after this.
    static void SetContext(IViewContext* context);

protected:
    GameBehaviour() = default;
    GameBehaviour(const GameBehaviour&) = default;
};

}  // namespace Varko::Framework
