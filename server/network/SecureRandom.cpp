#include "server/network/SecureRandom.h"

#include <openssl/rand.h>

#include "server/network/NetworkErrors.h"

namespace BrisenKovald::Network {

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw CryptographicError("Secure random source failed");
    }
    return bytes;
}

}  // namespace BrisenKovald::Network
