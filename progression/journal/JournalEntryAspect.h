#pragma once

#include <cstdint>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemUnit.h"
#include "server/items/ValueCache.h"

namespace Varko::Journal {

/// One attack or raid the player suffered: the aggressor, the location hit, how the shot ended,
/// when (milliseconds since 1970, system clock) and what a raid took.
class JournalEntryAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(JournalEntryAspect, journalEntry)

public:
    JournalEntryAspect();

    void OnCreate() override;
    void OnUpdate() override;

    /// "JournalEntryAspect_" + the item id: the entry's name among the timestamps.
    [[nodiscard]] const std::string& TimestampId() const { return timestampId; }
    [[nodiscard]] std::int32_t LocationId() const;
    /// `AttackShotResult`: 0 success, 1 a shield stopped the shot, 2 the location's shield.
    [[nodiscard]] std::int32_t ShotResult() const;
    [[nodiscard]] std::int64_t Aggressor() const;
    [[nodiscard]] std::int64_t Time() const;
    /// What a raid took ("stolen" of "stolenType", coins by default, in the type's nominal); 0
    /// for an attack.
    [[nodiscard]] std::int64_t Stolen();
    [[nodiscard]] bool Shield() const { return ShotResult() == 1; }
    [[nodiscard]] bool Protection() const { return ShotResult() == 2; }

private:
    std::string timestampId;
    BrisenKovald::Server::ValueCache<BrisenKovald::Server::ItemUnit> stolen;
};

}  // namespace Varko::Journal
