#pragma once
// Whether a wheel view's shown reward changed.

#include "server/items/ItemOrBonus.h"

namespace Varko::VarkoWheel::View {

/// Equal rewards: the same unit (type, sub-index and count) and the same bonus. `Same` of the
/// reward type does not compare amounts, which a strip that adds wins up must see.
inline bool SameValue(const BrisenKovald::Server::ItemOrBonus& a, const BrisenKovald::Server::ItemOrBonus& b) {
    return a.Item() == b.Item() && a.IsBonus() == b.IsBonus() && (!a.IsBonus() || a.ToString() == b.ToString());
}

}  // namespace Varko::VarkoWheel::View
