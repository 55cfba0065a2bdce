#pragma once
// The Salsa20 stream cipher: key, IV and round count, and the keystream transforms made from them.
// Block size 512 bits; keys of 128 or 256 bits (256 by default); 8-byte IVs; 8, 12 or 20 rounds
// (20 by default; the session uses 12).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "server/network/Salsa20CryptoTransform.h"

namespace BrisenKovald::Network {

class Salsa20 final {
public:
    static constexpr int kBlockSizeBits = 512;
    static constexpr int kKeySizeBits = 256;
    static constexpr int kIvSize = 8;

    Salsa20() = default;

    /// 8, 12 or 20; anything else throws `ArgumentOutOfRangeError` "value".
    [[nodiscard]] int Rounds() const noexcept { return m_rounds; }
    void SetRounds(int value);

    /// The key and IV as kept; empty until generated or set.
    [[nodiscard]] const std::vector<std::uint8_t>& Key() const noexcept { return m_key; }
    void SetKey(std::span<const std::uint8_t> value);
    [[nodiscard]] const std::vector<std::uint8_t>& IV() const noexcept { return m_iv; }
    /// Missing: `ArgumentNullError` "value"; not 8 bytes: `CryptographicError`.
    void SetIV(std::span<const std::uint8_t> value);

    /// A new transform from the given key (16 or 32 bytes) and IV (8 bytes) with this round count.
    /// Missing key "rgbKey" or IV "rgbIV": `ArgumentNullError`; wrong sizes: `CryptographicError`.
    [[nodiscard]] std::unique_ptr<Salsa20CryptoTransform> CreateEncryptor(std::span<const std::uint8_t> rgbKey,
                                                                          std::span<const std::uint8_t> rgbIV) const;
    /// The same operation: enciphering and deciphering are one XOR.
    [[nodiscard]] std::unique_ptr<Salsa20CryptoTransform> CreateDecryptor(std::span<const std::uint8_t> rgbKey,
                                                                          std::span<const std::uint8_t> rgbIV) const {
        return CreateEncryptor(rgbKey, rgbIV);
    }

    /// Fresh key (32 bytes) and IV (8 bytes) from the secure random source.
    void GenerateKey();
    void GenerateIV();

private:
    static void CheckKey(std::span<const std::uint8_t> key);
    static void CheckIV(std::span<const std::uint8_t> iv);

    int m_rounds = 20;
    std::vector<std::uint8_t> m_key;
    std::vector<std::uint8_t> m_iv;
};

}  // namespace BrisenKovald::Network
