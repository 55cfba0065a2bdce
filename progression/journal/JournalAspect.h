#pragma once

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Journal {

/// The player's one journal item: how many entries are not read yet.
class JournalAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(JournalAspect, journal)

public:
    [[nodiscard]] std::int32_t NewEntries() const;
    /// Tells the server that the entries were seen; it clears the count.
    void MarkRead();
};

}  // namespace Varko::Journal
