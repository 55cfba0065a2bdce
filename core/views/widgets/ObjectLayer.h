#pragma once

namespace Varko::Framework {

/// The numbers of two named render layers, looked up by name on first use (-1 when the project
/// has no such layer).
class ObjectLayer final {
public:
    ObjectLayer() = delete;

    /// The layer named "JackpotRoulette".
    [[nodiscard]] static int JACKPOT_ROULETTE();
    /// The layer named "BanditDrums".
    [[nodiscard]] static int BANDIT_DRUMS();
};

}  // namespace Varko::Framework
