#include "locations/model/FieldItemDecorMask.h"

#include "server/protocol/SharedConfigReaders.h"

namespace Varko::Locations {

FieldItemDecorMask FieldItemDecorMask::Generate(std::int32_t decorations) {
    // One rule for every field: the same as the attacked and raided buildings' masks.
    return {static_cast<std::int32_t>(BrisenKovald::Protocol::SharedConfigReaders::DecorMask(decorations))};
}

}  // namespace Varko::Locations
