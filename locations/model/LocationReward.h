#pragma once
// One location's defence reward.

#include <cstdint>
#include <string>
#include <vector>

#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"

namespace Varko::Locations {

/// The guaranteed part (`main`) and the extra rewards (`random`) of one defence reward.
struct LocationReward {
    std::int32_t LocationId = 0;
    BrisenKovald::Server::ItemUnit main = BrisenKovald::Server::ItemUnit::EMPTY;
    std::vector<BrisenKovald::Server::ItemOrBonus> random;

    /// "Lid={0} => {1} + [{2}]": the id, the main unit and the extras joined by ", ".
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Varko::Locations
