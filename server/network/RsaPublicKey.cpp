/*
 * Reads a public key from its XML text, builds an OpenSSL key from the two numbers and encrypts
 * with it. Parsing runs in stages: cut out the element text, decode the Base64, check the sizes,
 * then hand the numbers to OpenSSL. A failure at any stage throws, so a key object that comes out
 * of parsing always holds a usable handle. The Base64 and XML writers produce the form that the
 * parser reads.
 */
#include "server/network/RsaPublicKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "server/network/NetworkErrors.h"

namespace BrisenKovald::Network {
namespace {

constexpr std::size_t kMaxXmlLength = 64 * 1024;

// A plain search for the first `<name>` and the next `</name>`, so a tag with attributes is not
// found. A missing element gives the same empty result as an empty one. The view points into `xml`
// and is valid only as long as that text.
std::string_view ElementText(std::string_view xml, std::string_view name) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "<" + std::string(...).
    std::string open;
    open.append("<").append(name).append(">");
    std::string close;
    close.append("</").append(name).append(">");
    const auto begin = xml.find(open);
    if (begin == std::string_view::npos) return {};
    const auto start = begin + open.size();
    const auto end = xml.find(close, start);
    if (end == std::string_view::npos) return {};
    return xml.substr(start, end - start);
}

struct BnDeleter {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
struct ParamBldDeleter {
    void operator()(OSSL_PARAM_BLD* b) const { OSSL_PARAM_BLD_free(b); }
};
struct ParamDeleter {
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
struct CtxDeleter {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};

}  // namespace

struct RsaPublicKey::Impl {
    EVP_PKEY* key = nullptr;
    // Freeing null does nothing, so an `Impl` whose key was never filled in is destroyed without
    // harm.
    ~Impl() { EVP_PKEY_free(key); }
};

RsaPublicKey::RsaPublicKey(std::unique_ptr<Impl> impl, std::size_t modulusSize)
    : m_impl(std::move(impl)), m_modulusSize(modulusSize) {}
// Defaulted here because destroying the `unique_ptr` needs the complete `Impl`. A moved-from key
// holds no `Impl`; it may be assigned to or destroyed, but `Encrypt` would dereference null.
RsaPublicKey::RsaPublicKey(RsaPublicKey&&) noexcept = default;
RsaPublicKey& RsaPublicKey::operator=(RsaPublicKey&&) noexcept = default;
RsaPublicKey::~RsaPublicKey() = default;

// Each character adds six bits to `acc`, and a byte leaves as soon as eight are there. For "QUI="
// the values are 16, 20 and 8: after the second, `acc` is 1044 with 12 bits, giving byte 65 and
// remainder 4; after the third it is 264 with 10 bits, giving byte 66. Bits left at the end, at
// most six, are dropped.
std::vector<std::uint8_t> RsaPublicKey::DecodeBase64(std::string_view text, bool& ok) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    ok = false;
    for (const char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+') v = 62;
        else if (ch == '/') v = 63;
        else if (ch == '=') { padding = true; continue; }
        else if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        else return {};
        if (padding) return {};  // data after padding
        acc = (acc << 6) | std::uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(std::uint8_t(acc >> bits));
            // Keeps only the bits not yet written out, so `acc` never holds more than 12 bits
            // however long the text is.
            acc &= (1u << bits) - 1u;
        }
    }
    ok = true;
    return out;
}

std::string RsaPublicKey::EncodeBase64(std::span<const std::uint8_t> bytes) {
    static constexpr char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as `i + 2 < size` because the size is unsigned: `size - 2` would wrap for fewer than
    // two bytes and the loop would read past the end.
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    if (i + 1 == bytes.size()) {
        const std::uint32_t v = std::uint32_t(bytes[i]) << 16;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        // Two bytes left, for example 65 and 66: the top three six-bit groups are 16, 20 and 8,
        // giving "QUI=".
        const std::uint32_t v = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string RsaPublicKey::ToXml(std::span<const std::uint8_t> modulus, std::span<const std::uint8_t> exponent) {
    return "<RSAKeyValue><Modulus>" + EncodeBase64(modulus) + "</Modulus><Exponent>" + EncodeBase64(exponent) +
           "</Exponent></RSAKeyValue>";
}

RsaPublicKey RsaPublicKey::FromXml(std::string_view xml) {
    // Checked before any search or decoding, so an oversized text costs no further work.
    if (xml.size() > kMaxXmlLength) throw CryptographicError("RSA key text too long");
    if (xml.find("<RSAKeyValue>") == std::string_view::npos) throw CryptographicError("Not an RSAKeyValue key");
    bool okModulus = false;
    bool okExponent = false;
    auto modulus = DecodeBase64(ElementText(xml, "Modulus"), okModulus);
    auto exponent = DecodeBase64(ElementText(xml, "Exponent"), okExponent);
    while (!modulus.empty() && modulus.front() == 0) modulus.erase(modulus.begin());
    // A missing element decodes to nothing with its flag true, so the size tests are what reject
    // it. Leading zeros of the modulus are already gone and do not count here; those of the
    // exponent do.
    if (!okModulus || !okExponent || modulus.size() < 64 || modulus.size() > 2048 || exponent.empty() ||
        exponent.size() > 8) {
        throw CryptographicError("Invalid RSAKeyValue key");
    }
    std::unique_ptr<BIGNUM, BnDeleter> n(BN_bin2bn(modulus.data(), int(modulus.size()), nullptr));
    std::unique_ptr<BIGNUM, BnDeleter> e(BN_bin2bn(exponent.data(), int(exponent.size()), nullptr));
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldDeleter> bld(OSSL_PARAM_BLD_new());
    if (!n || !e || !bld || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1) {
        throw CryptographicError("Invalid RSAKeyValue key");
    }
    // The builder keeps only references to `n` and `e` until this call copies them, so both must
    // still be alive here.
    std::unique_ptr<OSSL_PARAM, ParamDeleter> params(OSSL_PARAM_BLD_to_param(bld.get()));
    std::unique_ptr<EVP_PKEY_CTX, CtxDeleter> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    // Created before the import, which writes the handle straight into it; the handle then has an
    // owner on every path out.
    auto impl = std::make_unique<Impl>();
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &impl->key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        throw CryptographicError("Invalid RSAKeyValue key");
    }
    return RsaPublicKey(std::move(impl), modulus.size());
}

// PKCS#1 v1.5 takes at least 11 bytes of the modulus size, so a 256-byte modulus accepts at most
// 245 bytes of data; longer input throws. The padding is random, so equal data gives different
// results.
std::vector<std::uint8_t> RsaPublicKey::Encrypt(std::span<const std::uint8_t> data) const {
    std::unique_ptr<EVP_PKEY_CTX, CtxDeleter> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, m_impl->key, nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1) {
        throw CryptographicError("RSA encryption set-up failed");
    }
    std::size_t outLength = 0;
    // With a null output this call only reports the buffer size needed; the second one encrypts
    // and sets the length really written.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLength, data.data(), data.size()) != 1) {
        throw CryptographicError("RSA encryption failed");
    }
    std::vector<std::uint8_t> out(outLength);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &outLength, data.data(), data.size()) != 1) {
        throw CryptographicError("RSA encryption failed");
    }
    out.resize(outLength);
    return out;
}

}  // namespace BrisenKovald::Network
