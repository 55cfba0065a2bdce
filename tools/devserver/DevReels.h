#pragma once
// Scripted reels for the dev server's slot machines: the results the next spins land on, so a
// run can show each line's win effect in turn instead of waiting for the seeded draws to bring it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

/// The script is a list of spins, each three symbols by name ("Coin,Coin,Coin/Bag,Bag,Coin"). The
/// next spin of either slot machine takes the next entry; once the script is used up the machines
/// draw again. It answers no action of its own: the machines ask it for their next stops. Main
/// thread only.
class DevReels final : public DevFeature {
public:
    using Stops = std::array<std::int32_t, 3>;

    /// Spins separated by '/', symbols by ','; empty text is an empty script. Throws
    /// std::invalid_argument naming an unknown symbol, a symbol the machines' strip
    /// (`DevBandit::Barrel`) does not carry, or a spin without exactly three.
    [[nodiscard]] static std::vector<Stops> Parse(std::string_view script);

    explicit DevReels(std::vector<Stops> script) : spins(std::move(script)) {}

    /// The next scripted spin into `stops`, logged; false, `stops` untouched, once none is left.
    bool Next(Stops& stops);
    [[nodiscard]] std::size_t Left() const { return spins.size() - used; }

    bool Answer(const ApplyAction& action, ItemList& reply) override {
        (void)action;
        (void)reply;
        return false;
    }

private:
    std::vector<Stops> spins;
    std::size_t used = 0;
};

}  // namespace Varko::DevServer
