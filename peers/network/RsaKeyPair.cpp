/*
 * Makes an RSA key through OpenSSL's EVP interface, exports its modulus and exponent as XML, and
 * decrypts single blocks with the private half.
 */
#include "peers/network/RsaKeyPair.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <stdexcept>

#include "server/network/RsaPublicKey.h"

namespace BrisenKovald::Network::Loopback {
namespace {

std::vector<std::uint8_t> BigEndian(EVP_PKEY* key, const char* name) {
    // A null pointer makes OpenSSL allocate the number, so it is freed here. The bytes carry no
    // leading zeros: an exponent of 65537 gives 01 00 01.
    BIGNUM* bn = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) throw std::runtime_error("RSA parameter missing");
    std::vector<std::uint8_t> out(std::size_t(BN_num_bytes(bn)));
    BN_bn2bin(bn, out.data());
    BN_free(bn);
    return out;
}

}  // namespace

std::shared_ptr<RsaKeyPair> RsaKeyPair::Generate(int bits) {
    std::shared_ptr<RsaKeyPair> pair(new RsaKeyPair());
    EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned>(bits));
    if (key == nullptr) throw std::runtime_error("RSA key generation failed");
    // Stored before the XML is built, so the pair's destructor frees the key if `BigEndian`
    // throws.
    pair->m_key = key;
    pair->m_publicXml = RsaPublicKey::ToXml(BigEndian(key, OSSL_PKEY_PARAM_RSA_N), BigEndian(key, OSSL_PKEY_PARAM_RSA_E));
    return pair;
}

RsaKeyPair::~RsaKeyPair() { EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key)); }

std::optional<std::vector<std::uint8_t>> RsaKeyPair::Decrypt(std::span<const std::uint8_t> block) const {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, static_cast<EVP_PKEY*>(m_key), nullptr);
    if (ctx == nullptr) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> result;
    std::size_t length = 0;
    // The first decrypt call, without an output buffer, only reports an upper bound (256 for a
    // 2048-bit key). The second sets `length` to the real size, hence the resize.
    if (EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_decrypt(ctx, nullptr, &length, block.data(), block.size()) == 1) {
        std::vector<std::uint8_t> out(length);
        if (EVP_PKEY_decrypt(ctx, out.data(), &length, block.data(), block.size()) == 1) {
            out.resize(length);
            result = std::move(out);
        }
    }
    EVP_PKEY_CTX_free(ctx);
    return result;
}

}  // namespace BrisenKovald::Network::Loopback
