#pragma once

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Journal {

/// An aggressor the player may attack back.
class JournalEnemyAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(JournalEnemyAspect, journalEnemy)

public:
    [[nodiscard]] std::int32_t LocationId() const;
    [[nodiscard]] std::int32_t ShotResult() const;
    [[nodiscard]] std::int64_t Aggressor() const;
    [[nodiscard]] std::int64_t Time() const;
    [[nodiscard]] bool Shield() const;
    /// Attacks the aggressor back; the attack follows the server's answer.
    void Revenge();
};

}  // namespace Varko::Journal
