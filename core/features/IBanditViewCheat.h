#pragma once
// What the slot machine reads of the developer console.

#include <cstdint>

namespace Varko::Features {

/// The developer console's forced location of the slot-machine view; the game context holds
/// one that forces nothing until the console exists. Main thread only.
class IBanditViewCheat {
public:
    virtual ~IBanditViewCheat() = default;
    /// The console has set a location index for the slot-machine view.
    [[nodiscard]] virtual bool HasFakeLocationForBanditView() const = 0;
    [[nodiscard]] virtual std::int32_t FakeLocationForBanditView() const = 0;

protected:
    IBanditViewCheat() = default;
    IBanditViewCheat(const IBanditViewCheat&) = default;
    IBanditViewCheat& operator=(const IBanditViewCheat&) = default;
};

}  // namespace Varko::Features
