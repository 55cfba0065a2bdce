#pragma once
// The client mirror of a granted parrot game: how many parrots, how many already shown.

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Parrot {

class ParrotAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ParrotAspect, parrot)

public:
    /// Parrots in the game (`num1`).
    [[nodiscard]] std::int32_t NumberOfSteps() const;
    /// Parrots already shown (`num2`).
    [[nodiscard]] std::int32_t UsedSteps() const;

    /// Asks for the reward of the parrot of that index (1 for the game's first parrot).
    void Collect(std::int32_t parrotIndex);
    /// The game is over.
    void Finish();
};

}  // namespace Varko::Parrot
