#pragma once
// An RSA public key read from an XML `RSAKeyValue` text, and PKCS#1 v1.5 encryption with it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace BrisenKovald::Network {

class RsaPublicKey final {
public:
    /// The key in `<RSAKeyValue><Modulus>base64</Modulus><Exponent>base64</Exponent></RSAKeyValue>`.
    /// Throws `CryptographicError` when the text is not such a key (the text is a setting, but it
    /// is still read with bounds: at most 64 KiB, modulus of 512 to 16384 bits).
    [[nodiscard]] static RsaPublicKey FromXml(std::string_view xml);

    /// The XML form of a key from its big-endian modulus and exponent (used by tools and tests).
    [[nodiscard]] static std::string ToXml(std::span<const std::uint8_t> modulus, std::span<const std::uint8_t> exponent);

    RsaPublicKey(RsaPublicKey&&) noexcept;
    RsaPublicKey& operator=(RsaPublicKey&&) noexcept;
    ~RsaPublicKey();

    /// `data` encrypted under PKCS#1 v1.5 padding: as many bytes as the modulus.
    [[nodiscard]] std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data) const;

    [[nodiscard]] std::size_t ModulusSize() const noexcept { return m_modulusSize; }

    /// Base64 (standard alphabet, padding optional, whitespace skipped); nullopt-like empty result
    /// with `ok` false on any other character.
    [[nodiscard]] static std::vector<std::uint8_t> DecodeBase64(std::string_view text, bool& ok);
    [[nodiscard]] static std::string EncodeBase64(std::span<const std::uint8_t> bytes);

private:
    struct Impl;
    explicit RsaPublicKey(std::unique_ptr<Impl> impl, std::size_t modulusSize);

    std::unique_ptr<Impl> m_impl;
    std::size_t m_modulusSize = 0;
};

}  // namespace BrisenKovald::Network
