/*
 * Walks the text with one index; Validate recomputes both flags after each move, and the reading
 * methods rely on those flags instead of checking bounds themselves.
 */
#include "locations/model/LevelParser.h"

namespace Varko::Locations {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

LevelParser::LevelParser(std::string_view data) : Data(data) { Validate(); }

void LevelParser::Validate() {
    if (CurrentIndex < 0 || static_cast<std::size_t>(CurrentIndex) >= Data.size()) {
        Delimeter = true;
        Finished = true;
        return;
    }
    Finished = false;
    Delimeter = !IsDigit(Data[static_cast<std::size_t>(CurrentIndex)]);
}

std::int32_t LevelParser::NextValue() {
    // Returning without moving lets a short level fill up with zeros: "2;" reads cards 2 and new
    // cards 0, and the delimiter stays for NextLevel.
    if (Delimeter || Finished) return 0;
    const char c = Data[static_cast<std::size_t>(CurrentIndex)];
    ++CurrentIndex;
    Validate();
    return c - '0';
}

void LevelParser::NextLevel() {
    if (!Delimeter || Finished) return;
    Delimeter = false;
    ++CurrentIndex;
    Validate();
}

// For "213;4" the first level is 2/1 with a decoration 3/0, the second is 4/0. A single delimiter
// at the very end adds no level, because skipping it sets Finished.
std::vector<FieldItemLevelData> LevelParser::Parse(std::string_view data) {
    std::vector<FieldItemLevelData> levels;
    LevelParser parser(data);
    while (!parser.Finished) {
        FieldItemLevelData level;
        level.Cards = parser.NextValue();
        level.NewCards = parser.NextValue();
        while (!parser.Delimeter && !parser.Finished) {
            level.DecorationCards.push_back(parser.NextValue());
            level.DecorationNewCards.push_back(parser.NextValue());
        }
        levels.push_back(std::move(level));
        parser.NextLevel();
    }
    return levels;
}

}  // namespace Varko::Locations
