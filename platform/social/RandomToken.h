#pragma once
// Fresh random texts for the stand-ins' tokens and codes (never literals in the tree).

#include <string>
#include <string_view>

namespace Platform {

/// `prefix` followed by 32 random hex digits from the operating system's source.
[[nodiscard]] std::string RandomToken(std::string_view prefix);

}  // namespace Platform
