#pragma once
// What client and server must agree on for a session, taken from the client's configuration:
// the server's RSA public key and the two 32-bit constants of the wire format. None of them is
// built into the program.

#include <cstdint>
#include <string>

namespace BrisenKovald::Network {

struct SessionSettings {
    /// The server's public key as an XML `RSAKeyValue` text (base64 `Modulus` and `Exponent`).
    std::string serverPublicKeyXml;
    /// Mixed into every record header's check word: crc ^ length ^ headerCheckConstant.
    std::uint32_t headerCheckConstant = 0;
    /// Marks a reconnect block and its answer.
    std::uint32_t reconnectMagic = 0;
};

}  // namespace BrisenKovald::Network
