/*
 * Validates and keeps cipher settings, and makes keystream transforms. A transform takes its key
 * and IV from the arguments and only the round count from the object, so the stored pair matters
 * only if the caller passes it in, and the rounds must be set beforehand.
 */
#include "server/network/Salsa20.h"

#include "server/network/NetworkErrors.h"
#include "server/network/SecureRandom.h"

namespace BrisenKovald::Network {

void Salsa20::SetRounds(int value) {
    if (value != 8 && value != 12 && value != 20) {
        throw ArgumentOutOfRangeError("value", "The number of rounds must be 8, 12, or 20.");
    }
    m_rounds = value;
}

// Null data counts as missing, any other wrong length as a bad size. `SetKey` comes through here
// too, so its error also names "rgbKey".
void Salsa20::CheckKey(std::span<const std::uint8_t> key) {
    if (key.data() == nullptr) throw ArgumentNullError("rgbKey");
    if (key.size() != 16 && key.size() != 32) throw CryptographicError("Invalid key size; it must be 128 or 256 bits.");
}

// Tests the length only; callers check for null first, each under its own parameter name.
void Salsa20::CheckIV(std::span<const std::uint8_t> iv) {
    if (iv.size() != kIvSize) throw CryptographicError("Invalid IV size; it must be 8 bytes.");
}

void Salsa20::SetKey(std::span<const std::uint8_t> value) {
    CheckKey(value);
    m_key.assign(value.begin(), value.end());
}

void Salsa20::SetIV(std::span<const std::uint8_t> value) {
    if (value.data() == nullptr) throw ArgumentNullError("value");
    CheckIV(value);
    m_iv.assign(value.begin(), value.end());
}

std::unique_ptr<Salsa20CryptoTransform> Salsa20::CreateEncryptor(std::span<const std::uint8_t> rgbKey,
                                                                 std::span<const std::uint8_t> rgbIV) const {
    CheckKey(rgbKey);
    if (rgbIV.data() == nullptr) throw ArgumentNullError("rgbIV");
    CheckIV(rgbIV);
    return std::make_unique<Salsa20CryptoTransform>(rgbKey, rgbIV, m_rounds);
}

void Salsa20::GenerateKey() { m_key = SecureRandom::Bytes(kKeySizeBits / 8); }

void Salsa20::GenerateIV() { m_iv = SecureRandom::Bytes(kIvSize); }

}  // namespace BrisenKovald::Network
