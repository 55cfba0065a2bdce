#pragma once
// The journal's notice of an attack or raid that another player made on this player.

#include <cstdint>
#include <optional>

#include "server/items/ItemUnit.h"

namespace Varko::Features {

/// The journal implements it; until its windows exist the game context logs the notice.
class IJournalNotices {
public:
    virtual ~IJournalNotices() = default;
    /// Queued at the lowest priority; `stolen` is what a raid took.
    virtual void ShowJournalNotification(std::int64_t aggressorId, std::int32_t shotResult,
                                         const std::optional<BrisenKovald::Server::ItemUnit>& stolen) = 0;
};

}  // namespace Varko::Features
