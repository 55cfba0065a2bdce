#include "server/network/Salsa20CryptoTransform.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "server/network/NetworkErrors.h"

namespace BrisenKovald::Network {
namespace {

constexpr char c_sigma[] = "expand 32-byte k";
constexpr char c_tau[] = "expand 16-byte k";

inline std::uint32_t ToUInt32(const std::uint8_t* p) noexcept {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

inline void ToBytes(std::uint32_t v, std::uint8_t* p) noexcept {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

// The double round over any type with 32-bit wrapping arithmetic and shifts: plain words for one
// block, or GCC vectors whose lanes are consecutive blocks. A macro rather than a function so
// that wide vectors are never passed by value across a call.
#define SALSA_R(v, c) (((v) << (c)) | ((v) >> (32 - (c))))
#define SALSA_DOUBLE_ROUND(x)                                                                     \
    do {                                                                                          \
        x[4] ^= SALSA_R(x[0] + x[12], 7);   x[8] ^= SALSA_R(x[4] + x[0], 9);                      \
        x[12] ^= SALSA_R(x[8] + x[4], 13);  x[0] ^= SALSA_R(x[12] + x[8], 18);                    \
        x[9] ^= SALSA_R(x[5] + x[1], 7);    x[13] ^= SALSA_R(x[9] + x[5], 9);                     \
        x[1] ^= SALSA_R(x[13] + x[9], 13);  x[5] ^= SALSA_R(x[1] + x[13], 18);                    \
        x[14] ^= SALSA_R(x[10] + x[6], 7);  x[2] ^= SALSA_R(x[14] + x[10], 9);                    \
        x[6] ^= SALSA_R(x[2] + x[14], 13);  x[10] ^= SALSA_R(x[6] + x[2], 18);                    \
        x[3] ^= SALSA_R(x[15] + x[11], 7);  x[7] ^= SALSA_R(x[3] + x[15], 9);                     \
        x[11] ^= SALSA_R(x[7] + x[3], 13);  x[15] ^= SALSA_R(x[11] + x[7], 18);                   \
        x[1] ^= SALSA_R(x[0] + x[3], 7);    x[2] ^= SALSA_R(x[1] + x[0], 9);                      \
        x[3] ^= SALSA_R(x[2] + x[1], 13);   x[0] ^= SALSA_R(x[3] + x[2], 18);                     \
        x[6] ^= SALSA_R(x[5] + x[4], 7);    x[7] ^= SALSA_R(x[6] + x[5], 9);                      \
        x[4] ^= SALSA_R(x[7] + x[6], 13);   x[5] ^= SALSA_R(x[4] + x[7], 18);                     \
        x[11] ^= SALSA_R(x[10] + x[9], 7);  x[8] ^= SALSA_R(x[11] + x[10], 9);                    \
        x[9] ^= SALSA_R(x[8] + x[11], 13);  x[10] ^= SALSA_R(x[9] + x[8], 18);                    \
        x[12] ^= SALSA_R(x[15] + x[14], 7); x[13] ^= SALSA_R(x[12] + x[15], 9);                   \
        x[14] ^= SALSA_R(x[13] + x[12], 13); x[15] ^= SALSA_R(x[14] + x[13], 18);                 \
    } while (false)

typedef std::uint32_t Lanes4 __attribute__((vector_size(16)));
typedef std::uint32_t Lanes8 __attribute__((vector_size(32)));

template <typename V, int W>
[[gnu::always_inline]] inline void WideBlocks(const std::uint32_t* in, int rounds, std::uint8_t* data) noexcept {
    const std::uint64_t counter = std::uint64_t(in[8]) | (std::uint64_t(in[9]) << 32);
    V base[16];
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < W; ++j) base[i][j] = in[i];
    }
    for (int j = 0; j < W; ++j) {
        const std::uint64_t c = counter + std::uint64_t(j);
        base[8][j] = std::uint32_t(c);
        base[9][j] = std::uint32_t(c >> 32);
    }
    V x[16];
    for (int i = 0; i < 16; ++i) x[i] = base[i];
    for (int r = 0; r < rounds; r += 2) SALSA_DOUBLE_ROUND(x);
    alignas(32) std::uint32_t words[16][W];
    for (int i = 0; i < 16; ++i) {
        const V sum = x[i] + base[i];
        std::memcpy(words[i], &sum, sizeof sum);
    }
    for (int j = 0; j < W; ++j) {
        std::uint8_t* block = data + 64 * j;
        for (int i = 0; i < 16; ++i) {
            std::uint32_t d;
            std::memcpy(&d, block + 4 * i, 4);
            // The keystream is little-endian; so are the hosts this runs on, and a big-endian
            // host would swap here.
            if constexpr (std::endian::native == std::endian::little) {
                d ^= words[i][j];
            } else {
                d ^= __builtin_bswap32(words[i][j]);
            }
            std::memcpy(block + 4 * i, &d, 4);
        }
    }
}

void Blocks4(const std::uint32_t* in, int rounds, std::uint8_t* data) noexcept { WideBlocks<Lanes4, 4>(in, rounds, data); }

#if defined(__x86_64__) || defined(__i386__)
#define SALSA_HAVE_AVX2_PATH 1
__attribute__((target("avx2"))) void Blocks8Avx2(const std::uint32_t* in, int rounds, std::uint8_t* data) noexcept {
    WideBlocks<Lanes8, 8>(in, rounds, data);
}

bool HasAvx2() noexcept {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

Salsa20CryptoTransform::Salsa20CryptoTransform(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                               int rounds)
    : m_rounds(rounds) {
    const char* constants = key.size() == 32 ? c_sigma : c_tau;
    const auto* c = reinterpret_cast<const std::uint8_t*>(constants);
    const std::uint8_t* k2 = key.size() == 32 ? key.data() + 16 : key.data();
    m_state[0] = ToUInt32(c);
    m_state[5] = ToUInt32(c + 4);
    m_state[10] = ToUInt32(c + 8);
    m_state[15] = ToUInt32(c + 12);
    for (int i = 0; i < 4; ++i) {
        m_state[1 + i] = ToUInt32(key.data() + 4 * i);
        m_state[11 + i] = ToUInt32(k2 + 4 * i);
    }
    m_state[6] = ToUInt32(iv.data());
    m_state[7] = ToUInt32(iv.data() + 4);
    m_state[8] = 0;
    m_state[9] = 0;
}

Salsa20CryptoTransform::~Salsa20CryptoTransform() { Dispose(); }

void Salsa20CryptoTransform::CheckNotDisposed() const {
    if (m_disposed) throw ObjectDisposedError("Salsa20CryptoTransform");
}

std::uint64_t Salsa20CryptoTransform::Counter() const noexcept {
    return std::uint64_t(m_state[8]) | (std::uint64_t(m_state[9]) << 32);
}

void Salsa20CryptoTransform::SetCounter(std::uint64_t counter) noexcept {
    m_state[8] = std::uint32_t(counter);
    m_state[9] = std::uint32_t(counter >> 32);
}

void Salsa20CryptoTransform::Refill() {
    m_buffer.fill(0);
    Blocks4(m_state.data(), m_rounds, m_buffer.data());
    SetCounter(Counter() + kBufferBlocks);
    m_bufPos = 0;
    m_bufLen = m_buffer.size();
}

int Salsa20CryptoTransform::TransformBlock(std::span<const std::uint8_t> inputBuffer, int inputOffset, int inputCount,
                                           std::span<std::uint8_t> outputBuffer, int outputOffset) {
    if (inputBuffer.data() == nullptr) throw ArgumentNullError("inputBuffer");
    if (inputOffset < 0 || std::size_t(inputOffset) >= inputBuffer.size()) throw ArgumentOutOfRangeError("inputOffset");
    if (inputCount < 0 || std::size_t(inputOffset) + std::size_t(inputCount) > inputBuffer.size()) {
        throw ArgumentOutOfRangeError("inputCount");
    }
    if (outputBuffer.data() == nullptr) throw ArgumentNullError("outputBuffer");
    if (outputOffset < 0 || std::size_t(outputOffset) + std::size_t(inputCount) > outputBuffer.size()) {
        throw ArgumentOutOfRangeError("outputOffset");
    }
    CheckNotDisposed();
    std::uint8_t* out = outputBuffer.data() + outputOffset;
    const std::uint8_t* in = inputBuffer.data() + inputOffset;
    if (in != out) std::memmove(out, in, std::size_t(inputCount));
    Apply(out, std::size_t(inputCount));
    return inputCount;
}

std::vector<std::uint8_t> Salsa20CryptoTransform::TransformFinalBlock(std::span<const std::uint8_t> inputBuffer,
                                                                      int inputOffset, int inputCount) {
    if (inputCount < 0) throw ArgumentOutOfRangeError("inputCount");
    if (inputBuffer.data() == nullptr) throw ArgumentNullError("inputBuffer");
    if (inputOffset < 0 || std::size_t(inputOffset) + std::size_t(inputCount) > inputBuffer.size()) {
        throw ArgumentOutOfRangeError("inputOffset");
    }
    CheckNotDisposed();
    std::vector<std::uint8_t> result(inputBuffer.begin() + inputOffset, inputBuffer.begin() + inputOffset + inputCount);
    if (!result.empty()) Apply(result.data(), result.size());
    return result;
}

void Salsa20CryptoTransform::Apply(std::uint8_t* data, std::size_t count) {
    CheckNotDisposed();
    // What is left of the computed keystream first.
    if (m_bufPos < m_bufLen) {
        const std::size_t n = std::min(count, m_bufLen - m_bufPos);
        const std::uint8_t* k = m_buffer.data() + m_bufPos;
        for (std::size_t i = 0; i < n; ++i) data[i] ^= k[i];
        data += n;
        count -= n;
        m_bufPos += n;
        m_shift += std::int64_t(n);
    }
    if (count == 0) return;
    // Whole runs of blocks straight from the counter, several at once.
#ifdef SALSA_HAVE_AVX2_PATH
    if (count >= 8 * kBlockSize && HasAvx2()) {
        while (count >= 8 * kBlockSize) {
            Blocks8Avx2(m_state.data(), m_rounds, data);
            SetCounter(Counter() + 8);
            data += 8 * kBlockSize;
            count -= 8 * kBlockSize;
            m_shift += 8 * kBlockSize;
        }
    }
#endif
    while (count >= 4 * kBlockSize) {
        Blocks4(m_state.data(), m_rounds, data);
        SetCounter(Counter() + 4);
        data += 4 * kBlockSize;
        count -= 4 * kBlockSize;
        m_shift += 4 * kBlockSize;
    }
    // The tail from a fresh buffer, whose rest serves the next call.
    if (count > 0) {
        Refill();
        for (std::size_t i = 0; i < count; ++i) data[i] ^= m_buffer[i];
        m_bufPos = count;
        m_shift += std::int64_t(count);
    }
}

void Salsa20CryptoTransform::Rehash(std::int64_t shift) {
    CheckNotDisposed();
    if (shift < 0) throw ArgumentOutOfRangeError("shift");
    if (shift == m_shift) return;
    // Inside the computed buffer: only the read position moves.
    const std::int64_t bufferStart = m_shift - std::int64_t(m_bufPos);
    if (m_bufLen > 0 && shift >= bufferStart && shift < bufferStart + std::int64_t(m_bufLen)) {
        m_bufPos = std::size_t(shift - bufferStart);
        m_shift = shift;
        return;
    }
    SetCounter(std::uint64_t(shift) / kBlockSize);
    m_bufPos = 0;
    m_bufLen = 0;
    if (shift % kBlockSize != 0) {
        Refill();
        m_bufPos = std::size_t(shift % kBlockSize);
    }
    m_shift = shift;
}

void Salsa20CryptoTransform::Dispose() noexcept {
    // volatile stores so that wiping the key material is not optimised away.
    volatile std::uint32_t* s = m_state.data();
    for (std::size_t i = 0; i < m_state.size(); ++i) s[i] = 0;
    volatile std::uint8_t* b = m_buffer.data();
    for (std::size_t i = 0; i < m_buffer.size(); ++i) b[i] = 0;
    m_bufPos = 0;
    m_bufLen = 0;
    m_disposed = true;
}

}  // namespace BrisenKovald::Network
