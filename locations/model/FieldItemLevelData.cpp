/*
 * Sums and prints the card counts of one level, which are plain values with no link to the
 * building they came from.
 */
#include "locations/model/FieldItemLevelData.h"

#include <numeric>

namespace Varko::Locations {

const FieldItemLevelData FieldItemLevelData::Empty{};

// The sum starts at Cards: 2 with decorations 3 and 5 gives 10. New cards are left out because
// they are already part of the counts.
std::int32_t FieldItemLevelData::NumberOfCards() const {
    return std::accumulate(DecorationCards.begin(), DecorationCards.end(), Cards);
}

std::string FieldItemLevelData::ToString() const {
    std::string text = std::to_string(Cards) + "/" + std::to_string(NewCards);
    for (std::size_t i = 0; i < DecorationCards.size(); ++i) {
        // The two lists may differ in length; a decoration without a new-card entry prints 0.
        const std::int32_t fresh = i < DecorationNewCards.size() ? DecorationNewCards[i] : 0;
        text += ", " + std::to_string(DecorationCards[i]) + "/" + std::to_string(fresh);
    }
    return text;
}

}  // namespace Varko::Locations
