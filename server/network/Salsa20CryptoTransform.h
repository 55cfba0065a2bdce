#pragma once
// One Salsa20 keystream with a seekable position.
//
// Keystream byte p is byte p mod 64 of the Salsa20 block whose 64-bit counter is p / 64, under the
// transform's key and nonce: the published keystream, byte for byte. Unlike a plain stream cipher
// object the position can be read (`GetShift`) and moved either way (`Rehash`), which is what lets
// a reconnected session resume both directions where the peer says they stand.
//
// Speed: keystream is computed several blocks at once in SIMD lanes (4 blocks, or 8 where AVX2 is
// available, chosen at run time; see `Salsa20Blocks`). Long buffers are XORed straight from the
// lanes; the tail of a call is served from a keystream buffer of one wide call that the next call
// goes on using, so a stream of small records costs no more per byte than one long buffer. The
// position semantics do not depend on the path taken.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace BrisenKovald::Network {

class Salsa20CryptoTransform final {
public:
    static constexpr int kBlockSize = 64;

    /// `key` is 16 or 32 bytes, `iv` 8 bytes (checked by `Salsa20::CreateEncryptor`).
    Salsa20CryptoTransform(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, int rounds);
    ~Salsa20CryptoTransform();

    Salsa20CryptoTransform(const Salsa20CryptoTransform&) = delete;
    Salsa20CryptoTransform& operator=(const Salsa20CryptoTransform&) = delete;

    /// XORs `inputCount` bytes of `inputBuffer` from `inputOffset` with the next keystream bytes
    /// into `outputBuffer` from `outputOffset`; returns `inputCount`. Input and output may be the
    /// same buffer. Argument errors: `ArgumentNullError`/`ArgumentOutOfRangeError` naming
    /// "inputBuffer", "inputOffset", "inputCount", "outputBuffer" or "outputOffset"; a disposed
    /// transform throws `ObjectDisposedError`.
    int TransformBlock(std::span<const std::uint8_t> inputBuffer, int inputOffset, int inputCount,
                       std::span<std::uint8_t> outputBuffer, int outputOffset);

    /// The same XOR into a new buffer of `inputCount` bytes.
    [[nodiscard]] std::vector<std::uint8_t> TransformFinalBlock(std::span<const std::uint8_t> inputBuffer,
                                                                int inputOffset, int inputCount);

    /// In-place XOR of a whole buffer, with no argument checks: the codec's hot path. A count
    /// that would move the position past `kMaxShift` throws `ArgumentOutOfRangeError` "count"
    /// and changes nothing.
    void Apply(std::uint8_t* data, std::size_t count);

    /// The position: the number of the next keystream byte.
    [[nodiscard]] std::int64_t GetShift() const noexcept { return std::int64_t(m_shift); }

    /// Moves the position to `shift` (0 to `kMaxShift`), forwards or backwards.
    void Rehash(std::int64_t shift);

    /// The last position: the largest `GetShift` can report.
    static constexpr std::uint64_t kMaxShift = std::uint64_t(INT64_MAX);

    /// Wipes the state; every later use throws `ObjectDisposedError`.
    void Dispose() noexcept;

    [[nodiscard]] static constexpr bool CanReuseTransform() noexcept { return false; }
    [[nodiscard]] static constexpr bool CanTransformMultipleBlocks() noexcept { return true; }
    [[nodiscard]] static constexpr int InputBlockSize() noexcept { return kBlockSize; }
    [[nodiscard]] static constexpr int OutputBlockSize() noexcept { return kBlockSize; }

private:
    void CheckNotDisposed() const;
    /// Computes keystream ahead into the buffer, at least `needed` (<= its size) bytes.
    void Refill(std::size_t needed);
    void SetCounter(std::uint64_t counter) noexcept;
    [[nodiscard]] std::uint64_t Counter() const noexcept;

    /// The Salsa20 input block: constants, key, nonce and the block counter in words 8 and 9.
    std::array<std::uint32_t, 16> m_state{};
    static constexpr int kBufferBlocks = 8;
    /// Keystream computed ahead: bytes [m_bufPos, m_bufLen) are those of positions m_shift onward.
    /// Neither aligned nor zeroed on purpose: the kernels store unaligned, nothing reads past
    /// m_bufLen, and a fresh transform for one record should cost no over-aligned allocation.
    std::array<std::uint8_t, kBufferBlocks * kBlockSize> m_buffer;
    std::size_t m_bufPos = 0;
    std::size_t m_bufLen = 0;
    int m_rounds = 20;
    /// Whether the buffer was ever filled (the first fill is a single block).
    bool m_refilled = false;
    /// Number of the next keystream byte, at most kMaxShift. Invariant: when the buffer is used
    /// up, m_shift is a multiple of 64 and the block counter is m_shift / 64; otherwise the
    /// counter points past the buffer's last block.
    std::uint64_t m_shift = 0;
    bool m_disposed = false;
};

}  // namespace BrisenKovald::Network
