#pragma once

#include <optional>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Tutorial {

/// One hint item: a text key and an "active" flag, both from the descriptor.
class HintAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(HintAspect, hint)

public:
    [[nodiscard]] bool Active() const;
    [[nodiscard]] std::optional<std::string> KeyOrNull() const;
    /// Asks the server to show the hint again.
    void Slap();
    /// Asks the server to end the hint.
    void Kill();
};

}  // namespace Varko::Tutorial
