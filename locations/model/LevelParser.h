#pragma once
// Reads a building's level table out of its item's name.

#include <cstdint>
#include <string_view>
#include <vector>

#include "locations/model/FieldItemLevelData.h"

namespace Varko::Locations {

/// The table is read one character at a time: a digit is a value 0–9, anything else a
/// delimiter. A level is cards, new cards, then pairs of decoration cards and decoration new
/// cards while digits follow; it ends at a delimiter or the end, and exactly one delimiter is
/// skipped after it. A value read at a delimiter or at the end is 0 and consumes nothing. So "" is
/// no level, ";;" two empty levels, "213" one level 2/1 with one decoration 3/0.
///
/// The name is outside input of any length: every step consumes at least one character or ends
/// the level, so reading always ends. The parser views `data`, which must outlive it.
class LevelParser final {
public:
    explicit LevelParser(std::string_view data);

    /// The whole table, level 1 first.
    [[nodiscard]] static std::vector<FieldItemLevelData> Parse(std::string_view data);

    /// At or past the end: both flags set; otherwise `Delimeter` says whether the current
    /// character is not a digit.
    void Validate();
    /// The current digit's value, advancing; 0 at a delimiter or the end.
    [[nodiscard]] std::int32_t NextValue();
    /// Skips one delimiter (not at the end).
    void NextLevel();

    std::string_view Data;
    bool Delimeter = false;
    bool Finished = false;
    std::int32_t CurrentIndex = 0;
};

}  // namespace Varko::Locations
