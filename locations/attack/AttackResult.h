#pragma once
// One shot's outcome as the server decided it.

#include <cstdint>
#include <optional>

#include "core/features/FieldItemLevel.h"
#include "core/features/FieldItemPosition.h"
#include "locations/model/FieldItemDecorMask.h"
#include "server/items/ItemUnit.h"

namespace Varko::Locations {

enum class AttackShotResult : std::int32_t {
    /// The building was hit.
    Success = 0,
    /// A shield stopped the rocket.
    Shield = 1,
    /// The target is protected.
    Protection = 2,
};

struct AttackResult {
    AttackShotResult shotResult = AttackShotResult::Success;
    FieldItemPosition position;
    BrisenKovald::Server::ItemUnit reward = BrisenKovald::Server::ItemUnit::EMPTY;
    FieldItemLevel newLevel;
    FieldItemDecorMask newDecorations;
    bool newDamaged = false;
    std::optional<BrisenKovald::Server::ItemUnit> sideRewardOrNull;
};

}  // namespace Varko::Locations
