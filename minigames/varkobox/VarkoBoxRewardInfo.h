#pragma once
// One possible reward of a box kind with its chance.

#include "server/items/ItemOrBonus.h"

namespace Varko::VarkoBox {

/// A reward of a box kind's table and its chance in percent of 100 (0 when the table's weights
/// sum to 0).
struct VarkoBoxRewardInfo {
    BrisenKovald::Server::ItemOrBonus reward = BrisenKovald::Server::ItemOrBonus::EMPTY;
    double probability = 0.0;
};

}  // namespace Varko::VarkoBox
