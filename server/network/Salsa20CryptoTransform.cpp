#include "server/network/Salsa20CryptoTransform.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "server/network/NetworkErrors.h"
#include "server/network/Salsa20Blocks.h"

namespace BrisenKovald::Network {
namespace {

constexpr char c_sigma[] = "expand 32-byte k";
constexpr char c_tau[] = "expand 16-byte k";

inline std::uint32_t ToUInt32(const std::uint8_t* p) noexcept {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

/// data[i] ^= key[i], eight bytes at a time.
inline void XorBytes(std::uint8_t* data, const std::uint8_t* key, std::size_t n) noexcept {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t d, k;
        std::memcpy(&d, data + i, 8);
        std::memcpy(&k, key + i, 8);
        d ^= k;
        std::memcpy(data + i, &d, 8);
    }
    for (; i < n; ++i) data[i] ^= key[i];
}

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

void Salsa20CryptoTransform::Refill(std::size_t needed) {
    // The first refill of a transform computes one block: a fresh transform for one small record
    // (a one-shot use) pays for no more. Later ones compute eight blocks where AVX2 runs them at
    // once, else four: a stream of small records then costs no more per byte than one long buffer.
    const bool first = !m_refilled;
    m_refilled = true;
    if (first && needed <= kBlockSize) {
        Salsa20Blocks::Fill1(m_state.data(), m_rounds, m_buffer.data());
        SetCounter(Counter() + 1);
        m_bufLen = kBlockSize;
    } else if (Salsa20Blocks::HasAvx2()) {
        Salsa20Blocks::Fill8(m_state.data(), m_rounds, m_buffer.data());
        SetCounter(Counter() + 8);
        m_bufLen = 8 * kBlockSize;
    } else {
        Salsa20Blocks::Fill4(m_state.data(), m_rounds, m_buffer.data());
        SetCounter(Counter() + 4);
        m_bufLen = 4 * kBlockSize;
    }
    m_bufPos = 0;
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
    // Positions are unsigned 64-bit and never pass kMaxShift, so the position can neither wrap
    // nor leave what `GetShift` reports; a peer cannot move us there, and nothing else gets close.
    if (count > kMaxShift - m_shift) {
        throw ArgumentOutOfRangeError("count", "The keystream position would pass its end.");
    }
    m_shift += count;
    // What is left of the computed keystream first.
    if (m_bufPos < m_bufLen) {
        const std::size_t n = std::min(count, m_bufLen - m_bufPos);
        XorBytes(data, m_buffer.data() + m_bufPos, n);
        data += n;
        count -= n;
        m_bufPos += n;
    }
    if (count == 0) return;
    // Whole runs of blocks straight from the counter, as many at once as the processor runs.
    if (Salsa20Blocks::HasAvx2()) {
        const std::size_t runs = count / (8 * kBlockSize);
        if (runs > 0) {
            Salsa20Blocks::XorRuns8(m_state.data(), m_rounds, data, runs);
            SetCounter(Counter() + 8 * runs);
            data += runs * 8 * kBlockSize;
            count -= runs * 8 * kBlockSize;
        }
    } else {
        while (count >= 4 * kBlockSize) {
            Salsa20Blocks::Xor4(m_state.data(), m_rounds, data);
            SetCounter(Counter() + 4);
            data += 4 * kBlockSize;
            count -= 4 * kBlockSize;
        }
    }
    // The tail from a fresh buffer, whose rest serves the next call.
    if (count > 0) {
        Refill(count);
        XorBytes(data, m_buffer.data(), count);
        m_bufPos = count;
    }
}

void Salsa20CryptoTransform::Rehash(std::int64_t shift) {
    CheckNotDisposed();
    if (shift < 0) throw ArgumentOutOfRangeError("shift");
    const auto target = std::uint64_t(shift);
    if (target == m_shift) return;
    // Inside the computed buffer: only the read position moves.
    const std::uint64_t bufferStart = m_shift - m_bufPos;
    if (m_bufLen > 0 && target >= bufferStart && target - bufferStart < m_bufLen) {
        m_bufPos = std::size_t(target - bufferStart);
        m_shift = target;
        return;
    }
    SetCounter(target / kBlockSize);
    m_bufPos = 0;
    m_bufLen = 0;
    if (target % kBlockSize != 0) {
        Refill(kBlockSize);
        m_bufPos = std::size_t(target % kBlockSize);
    }
    m_shift = target;
}

void Salsa20CryptoTransform::Dispose() noexcept {
    // explicit_bzero: a wipe of the key material the optimiser may not drop.
    ::explicit_bzero(m_state.data(), sizeof m_state);
    ::explicit_bzero(m_buffer.data(), sizeof m_buffer);
    m_bufPos = 0;
    m_bufLen = 0;
    m_disposed = true;
}

}  // namespace BrisenKovald::Network
