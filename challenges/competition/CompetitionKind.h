#pragma once
// The kinds of team competition and the style (and bundle) each is drawn with.

#include <cstdint>
#include <string>

namespace Varko::Competition {

/// Challenge is the only kind the server runs.
enum class CompetitionKind : std::int32_t { Challenge = 1 };

/// "competition_green_yellow" for Challenge, empty for any other kind; the style is also the
/// bundle's name.
[[nodiscard]] inline std::string CompetitionStyle(CompetitionKind kind) {
    return kind == CompetitionKind::Challenge ? "competition_green_yellow" : std::string();
}

}  // namespace Varko::Competition
