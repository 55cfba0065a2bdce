#pragma once
// The Salsa20 block function several blocks at a time: the kernels under `Salsa20CryptoTransform`.
//
// Each kernel takes the 16-word input block (constants, key, nonce, and the 64-bit block counter in
// words 8 and 9) and produces the keystream of consecutive counters from it: block j of a call is
// the block of counter + j (carrying into word 9). `Xor*` XORs the keystream into `data`;
// `Fill*` writes the keystream itself. Neither moves the counter: the caller does.
//
// Widths: 1 block on plain words; 4 blocks in four 32-bit lanes (GCC vectors: SSE2 on x86-64, the host's own SIMD
// elsewhere), and 8 blocks in AVX2 registers where the processor has AVX2 (`HasAvx2`). Every
// kernel gives the same bytes; the tests check each against libsodium.

#include <cstddef>
#include <cstdint>

namespace BrisenKovald::Network::Salsa20Blocks {

constexpr std::size_t kBlockSize = 64;

/// 1 block, 64 bytes, on plain words.
void Xor1(const std::uint32_t* input, int rounds, std::uint8_t* data) noexcept;
void Fill1(const std::uint32_t* input, int rounds, std::uint8_t* out) noexcept;

/// 4 blocks, 256 bytes.
void Xor4(const std::uint32_t* input, int rounds, std::uint8_t* data) noexcept;
void Fill4(const std::uint32_t* input, int rounds, std::uint8_t* out) noexcept;

/// Whether `Xor8`/`Fill8` may run on this processor.
[[nodiscard]] bool HasAvx2() noexcept;
/// 8 blocks, 512 bytes; only when `HasAvx2()`.
void Xor8(const std::uint32_t* input, int rounds, std::uint8_t* data) noexcept;
void Fill8(const std::uint32_t* input, int rounds, std::uint8_t* out) noexcept;
/// `runs` times `Xor8` over consecutive 512-byte runs of `data` (counters counter .. counter +
/// 8 * runs - 1), the input spread into lanes once for all of them. Runs on any processor.
void XorRuns8(const std::uint32_t* input, int rounds, std::uint8_t* data, std::size_t runs) noexcept;

}  // namespace BrisenKovald::Network::Salsa20Blocks
