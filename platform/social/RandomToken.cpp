/*
 * Builds a token from four 32-bit draws of `std::random_device`, eight hex digits each.
 */
#include "platform/social/RandomToken.h"

#include <random>

namespace Platform {

std::string RandomToken(std::string_view prefix) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string token(prefix);
    for (int i = 0; i < 4; ++i) {
        std::uint32_t bits = source();
        // Lowest four bits first: 0x1234ABCD is written as dcba4321.
        for (int j = 0; j < 8; ++j, bits >>= 4) token += kHex[bits & 0xF];
    }
    return token;
}

}  // namespace Platform
