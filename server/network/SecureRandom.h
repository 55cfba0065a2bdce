#pragma once
// The cryptographically secure random source (the operating system's, through OpenSSL).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace BrisenKovald::Network {

class SecureRandom final {
public:
    SecureRandom() = delete;
    /// `count` random bytes; throws `CryptographicError` when the source fails.
    [[nodiscard]] static std::vector<std::uint8_t> Bytes(std::size_t count);
};

}  // namespace BrisenKovald::Network
