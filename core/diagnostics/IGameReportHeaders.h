#pragma once
// Sources of the header lines of the diagnostic report.

#include <optional>
#include <string>
#include <utility>

#include "core/collections/Sequence.h"

namespace Varko::Core {

/// One header line: (key, value); either may be missing and then shows as "NULL".
using GameReportHeader = std::pair<std::optional<std::string>, std::optional<std::string>>;

/// Something that contributes header lines to the diagnostic report (`GameReport`).
class IGameReportHeaders {
public:
    virtual ~IGameReportHeaders() = default;

    /// The header lines; may be lazy, and may throw while it is read (the report then keeps the
    /// lines read so far).
    [[nodiscard]] virtual Sequence<GameReportHeader> GameReportHeaders() const = 0;
};

}  // namespace Varko::Core
