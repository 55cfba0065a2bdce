#pragma once

#include <cstdint>

namespace Varko::Core {

/// How a dialog was closed: the button that closed it, or `CLOSE`.
enum class DialogCompleteState : std::int32_t {
    CLOSE = 0,
    OK = 1,
    CANCEL = 2,
    BUY_COINS = 3,
    WATCH = 4,
    BUY_ENERGY = 5,
    YES = 6,
    NO = 7,
};

/// The outcome a window reports when it closes (offer windows report `OK` for an accepted offer).
class ICloseStatus {
public:
    virtual ~ICloseStatus() = default;
    [[nodiscard]] virtual DialogCompleteState CloseStatus() const = 0;
    virtual void SetCloseStatus(DialogCompleteState state) = 0;
};

}  // namespace Varko::Core
