#pragma once
// One level of a building's level table: the cards collected for it and for its decorations.

#include <cstdint>
#include <string>
#include <vector>

namespace Varko::Locations {

/// The cards collected for building one level (`Cards`, of which `NewCards` are unseen) and for
/// each of its decorations, in decoration order.
struct FieldItemLevelData {
    /// Card places a build card shows, the same for every level.
    static constexpr std::int32_t MAX_CARDS = 5;
    /// The level of an index outside the table: no cards, no decorations.
    static const FieldItemLevelData Empty;

    std::int32_t Cards = 0;
    std::int32_t NewCards = 0;
    std::vector<std::int32_t> DecorationCards;
    std::vector<std::int32_t> DecorationNewCards;

    [[nodiscard]] std::int32_t Decorations() const { return static_cast<std::int32_t>(DecorationCards.size()); }
    /// `Cards` plus every decoration's cards.
    [[nodiscard]] std::int32_t NumberOfCards() const;
    [[nodiscard]] static constexpr std::int32_t MaxCards() { return MAX_CARDS; }
    /// "2/1, 3/0, 5/0": the level's cards and new cards, then each decoration's.
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Varko::Locations
