#pragma once
// An RSA key pair made at run time, for peers that play the server's side of the handshake:
// the public half as the XML `RSAKeyValue` text the client is configured with, the private half
// to decrypt the client's handshake block. Never a key built into the tree.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace BrisenKovald::Network::Loopback {

class RsaKeyPair final {
public:
    /// A fresh key pair of `bits` bits (the session uses 2048).
    [[nodiscard]] static std::shared_ptr<RsaKeyPair> Generate(int bits = 2048);

    ~RsaKeyPair();
    RsaKeyPair(const RsaKeyPair&) = delete;
    RsaKeyPair& operator=(const RsaKeyPair&) = delete;

    [[nodiscard]] const std::string& PublicXml() const noexcept { return m_publicXml; }
    /// PKCS#1 v1.5 decryption; nullopt when the block does not decrypt.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> block) const;

private:
    RsaKeyPair() = default;
    void* m_key = nullptr;  // EVP_PKEY
    std::string m_publicXml;
};

}  // namespace BrisenKovald::Network::Loopback
