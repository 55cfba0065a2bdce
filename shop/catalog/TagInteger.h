#pragma once
// Whole numbers in shop lot tags.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Varko::Shop::Catalog {

/// A 32-bit signed integer with an optional sign and blanks around it ("  -12 "); none for an
/// empty text, any other character, or a value outside the 32-bit range.
[[nodiscard]] std::optional<std::int32_t> ReadTagInteger(std::string_view text);

}  // namespace Varko::Shop::Catalog
