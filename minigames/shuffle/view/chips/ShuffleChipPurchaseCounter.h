#pragma once
// How many chips of one kind a purchase gives.

#include <cstdint>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"

namespace Varko::Framework {
class TextFormatItem;
}

namespace Varko::Shuffle::View {

class ShuffleChipPurchaseCounter final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleChipPurchaseCounter)

    /// Raises both events for that count.
    void Show(std::int32_t count);
    [[nodiscard]] std::int32_t Count() const { return shown; }

    Util::SerializableEvent<bool> isAvailable{"isAvailable"};
    Util::SerializableEvent<const Framework::TextFormatItem&> updateCount{"updateCount"};

private:
    std::int32_t shown = 0;
};

}  // namespace Varko::Shuffle::View
