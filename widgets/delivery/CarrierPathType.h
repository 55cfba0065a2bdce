#pragma once

#include <cstdint>

namespace Varko::Framework::Inventory {

/// Where a carrier's path bends: not at all, beside its middle, near its start or near its end.
enum class CarrierPathType : std::int32_t { Line = 0, ExtensionInMiddle = 1, ExtensionAtStart = 2, ExtensionAtFinish = 3 };

}  // namespace Varko::Framework::Inventory
