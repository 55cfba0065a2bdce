#pragma once
// The manager in a slot of the game context.

#include <memory>

#include "core/failures/GamePanicException.h"

namespace Varko::Core {

/// The manager in that slot; throws `GamePanicException` (no message) while the slot is empty.
template <typename T>
T& Required(const std::unique_ptr<T>& field) {
    if (!field) throw GamePanicException();
    return *field;
}

}  // namespace Varko::Core
