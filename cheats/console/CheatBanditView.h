#pragma once
// The console's forced slot-machine location as the slot machine reads it.

#include <cstdint>

#include "core/features/IBanditViewCheat.h"

namespace Varko::Cheats {

/// Reads the console's static `fakeLocationForBanditView`; the game context hands it to the slot
/// machine once.
class CheatBanditView final : public Features::IBanditViewCheat {
public:
    [[nodiscard]] bool HasFakeLocationForBanditView() const override;
    [[nodiscard]] std::int32_t FakeLocationForBanditView() const override;
};

}  // namespace Varko::Cheats
