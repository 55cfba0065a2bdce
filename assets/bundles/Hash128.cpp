/*
 * Converts bundle hashes between 16 raw bytes and hexadecimal text, and computes them with
 * OpenSSL's MD5, whose 16-byte digest exactly fills `bytes`. `Compute` hashes one block; the
 * builder keeps a digest context from construction to destruction, with `Add` calls in content
 * order and then `Finish`.
 */
#include "assets/bundles/Hash128.h"

#include <openssl/evp.h>

namespace Varko::Framework::Bundles {

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (const auto byte : bytes) {
        // High nibble first, the order `Parse` reads: byte 0x3A becomes "3a".
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Hash128 hash;
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = nibble(text[2 * i]);
        const int low = nibble(text[2 * i + 1]);
        // The -1 of a non-hex character must be caught before the shift below mixes it into a
        // byte.
        if (high < 0 || low < 0) return std::nullopt;
        hash.bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return hash;
}

Hash128 Hash128::Compute(std::string_view data) {
    Hash128 hash;
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), hash.bytes.data(), &length, EVP_md5(), nullptr);
    return hash;
}

Hash128::Builder::Builder() : m_context(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_context), EVP_md5(), nullptr);
}

Hash128::Builder::~Builder() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_context)); }

void Hash128::Builder::Add(std::string_view data) {
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_context), data.data(), data.size());
}

Hash128 Hash128::Builder::Finish() {
    Hash128 hash;
    unsigned int length = 0;
    // Finalising closes the digest, so nothing more may be added to this builder afterwards.
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_context), hash.bytes.data(), &length);
    return hash;
}

bool Hash128::IsZero() const {
    for (const auto byte : bytes) {
        if (byte != 0) return false;
    }
    return true;
}

}  // namespace Varko::Framework::Bundles
