#pragma once

#include <string>
#include <typeindex>

namespace Varko::Framework {

/// The simple name of a type (no namespaces, no template arguments' namespaces), for messages:
/// "IChallenges" for Varko::Framework::IChallenges.
[[nodiscard]] std::string TypeName(std::type_index type);

}  // namespace Varko::Framework
