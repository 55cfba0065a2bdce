#include "server/network/Salsa20Blocks.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SALSA_X86 1
#endif

namespace BrisenKovald::Network::Salsa20Blocks {
namespace {

// Lanes are blocks: word i of block j is lane j of vector i ("column" layout), so a round is the
// scalar round written once over vectors, with no shuffles; the blocks are transposed back into
// byte order once, at the end.
typedef std::uint32_t Lanes4 __attribute__((vector_size(16)));
typedef std::uint32_t Lanes8 __attribute__((vector_size(32)));

// Keeps the compiler from regrouping the XORs around it: `v` is taken as it stands here.
#if defined(__GNUC__)
#define SALSA_PIN(v) __asm__("" : "+x"(v))
#else
#define SALSA_PIN(v) ((void)0)
#endif

// One step of a quarter-round: a ^= (b + c) <<< k. The rotation is two shifts XORed into `a` one
// at a time (their bits do not overlap), so that besides the sixteen state vectors only the sum
// and one shifted copy are ever live: regrouped as a ^ (l ^ r), the step needs one register more.
#define SALSA_STEP(a, b, c, k)                \
    do {                                      \
        const auto t_ = (b) + (c);            \
        (a) ^= t_ << (k);                     \
        SALSA_PIN(a);                         \
        (a) ^= t_ >> (32 - (k));              \
    } while (false)
// The same on plain words, where the processor rotates in one instruction.
#define SALSA_STEP1(a, b, c, k)                              \
    do {                                                     \
        (a) ^= std::rotl(std::uint32_t((b) + (c)), (k));     \
    } while (false)

// The double round, with the four independent quarter-rounds of each half interleaved step by
// step so that four chains are in flight at once.
#define SALSA_DOUBLE_ROUND(x, SALSA_STEP)                                                                        \
    do {                                                                                               \
        SALSA_STEP(x[4], x[0], x[12], 7); SALSA_STEP(x[9], x[5], x[1], 7);                            \
        SALSA_STEP(x[14], x[10], x[6], 7); SALSA_STEP(x[3], x[15], x[11], 7);                         \
        SALSA_STEP(x[8], x[4], x[0], 9); SALSA_STEP(x[13], x[9], x[5], 9);                            \
        SALSA_STEP(x[2], x[14], x[10], 9); SALSA_STEP(x[7], x[3], x[15], 9);                          \
        SALSA_STEP(x[12], x[8], x[4], 13); SALSA_STEP(x[1], x[13], x[9], 13);                         \
        SALSA_STEP(x[6], x[2], x[14], 13); SALSA_STEP(x[11], x[7], x[3], 13);                         \
        SALSA_STEP(x[0], x[12], x[8], 18); SALSA_STEP(x[5], x[1], x[13], 18);                         \
        SALSA_STEP(x[10], x[6], x[2], 18); SALSA_STEP(x[15], x[11], x[7], 18);                        \
        SALSA_STEP(x[1], x[0], x[3], 7); SALSA_STEP(x[6], x[5], x[4], 7);                             \
        SALSA_STEP(x[11], x[10], x[9], 7); SALSA_STEP(x[12], x[15], x[14], 7);                        \
        SALSA_STEP(x[2], x[1], x[0], 9); SALSA_STEP(x[7], x[6], x[5], 9);                             \
        SALSA_STEP(x[8], x[11], x[10], 9); SALSA_STEP(x[13], x[12], x[15], 9);                        \
        SALSA_STEP(x[3], x[2], x[1], 13); SALSA_STEP(x[4], x[7], x[6], 13);                           \
        SALSA_STEP(x[9], x[8], x[11], 13); SALSA_STEP(x[14], x[13], x[12], 13);                       \
        SALSA_STEP(x[0], x[3], x[2], 18); SALSA_STEP(x[5], x[4], x[7], 18);                           \
        SALSA_STEP(x[10], x[9], x[8], 18); SALSA_STEP(x[15], x[14], x[13], 18);                       \
    } while (false)

/// The block counters of the W lanes (low words, high words), carrying into the high word.
template <typename V, int W>
[[gnu::always_inline]] inline void CounterLanes(const std::uint32_t* in, V& low, V& high) noexcept {
    V step;
    for (int j = 0; j < W; ++j) step[j] = std::uint32_t(j);
    low = step + in[8];
    // A lane whose low word wrapped is below the first lane's: -1 in that lane, so subtracting
    // adds the carry.
    high = (V{} + in[9]) - (V)(low < (V{} + in[8]));
}

/// W blocks through every round, the input added back: x[i] lane j is word i of block j.
template <typename V, int W>
[[gnu::always_inline]] inline void Rounds(const std::uint32_t* in, int rounds, V (&x)[16]) noexcept {
    for (int i = 0; i < 16; ++i) x[i] = V{} + in[i];
    CounterLanes<V, W>(in, x[8], x[9]);
    for (int r = 0; r < rounds; r += 2) SALSA_DOUBLE_ROUND(x, SALSA_STEP);
    // The input again, rebuilt from memory rather than kept: keeping it would double the live
    // vectors through the rounds.
    for (int i = 0; i < 16; ++i) {
        if (i != 8 && i != 9) x[i] += in[i];
    }
    V low, high;
    CounterLanes<V, W>(in, low, high);
    x[8] += low;
    x[9] += high;
}

/// Portable store: lane by lane through memory (hosts without the x86 paths below).
template <typename V, int W, bool Xor>
[[gnu::always_inline]] inline void StoreLanes(const V (&x)[16], std::uint8_t* data) noexcept {
    alignas(32) std::uint32_t words[16][W];
    for (int i = 0; i < 16; ++i) std::memcpy(words[i], &x[i], sizeof x[i]);
    for (int j = 0; j < W; ++j) {
        std::uint8_t* block = data + kBlockSize * std::size_t(j);
        for (int i = 0; i < 16; ++i) {
            std::uint32_t k = words[i][j];
            // The keystream is little-endian; a big-endian host swaps here.
            if constexpr (std::endian::native == std::endian::big) k = __builtin_bswap32(k);
            std::uint32_t d = 0;
            if constexpr (Xor) std::memcpy(&d, block + 4 * i, 4);
            d ^= k;
            std::memcpy(block + 4 * i, &d, 4);
        }
    }
}

#ifdef SALSA_X86
/// x86: 4x4 transposes of words in SSE2 registers, whole 16-byte loads and stores.
template <bool Xor>
[[gnu::always_inline]] inline void Put16(std::uint8_t* p, __m128i v) noexcept {
    if constexpr (Xor) v = _mm_xor_si128(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

template <bool Xor>
[[gnu::always_inline]] inline void Store4(const Lanes4 (&x)[16], std::uint8_t* data) noexcept {
    for (int g = 0; g < 4; ++g) {
        const __m128i a0 = (__m128i)x[4 * g], a1 = (__m128i)x[4 * g + 1];
        const __m128i a2 = (__m128i)x[4 * g + 2], a3 = (__m128i)x[4 * g + 3];
        const __m128i t0 = _mm_unpacklo_epi32(a0, a1), t1 = _mm_unpackhi_epi32(a0, a1);
        const __m128i t2 = _mm_unpacklo_epi32(a2, a3), t3 = _mm_unpackhi_epi32(a2, a3);
        std::uint8_t* p = data + 16 * g;
        Put16<Xor>(p, _mm_unpacklo_epi64(t0, t2));
        Put16<Xor>(p + 64, _mm_unpackhi_epi64(t0, t2));
        Put16<Xor>(p + 128, _mm_unpacklo_epi64(t1, t3));
        Put16<Xor>(p + 192, _mm_unpackhi_epi64(t1, t3));
    }
}
#endif

template <bool Xor>
void Blocks1(const std::uint32_t* in, int rounds, std::uint8_t* data) noexcept {
    std::uint32_t x[16];
    std::memcpy(x, in, sizeof x);
    for (int r = 0; r < rounds; r += 2) SALSA_DOUBLE_ROUND(x, SALSA_STEP1);
    for (int i = 0; i < 16; ++i) {
        std::uint32_t k = x[i] + in[i];
        if constexpr (std::endian::native == std::endian::big) k = __builtin_bswap32(k);
        std::uint32_t d = 0;
        if constexpr (Xor) std::memcpy(&d, data + 4 * i, 4);
        d ^= k;
        std::memcpy(data + 4 * i, &d, 4);
    }
}

template <bool Xor>
void Blocks4(const std::uint32_t* in, int rounds, std::uint8_t* data) noexcept {
    Lanes4 x[16];
    Rounds<Lanes4, 4>(in, rounds, x);
#ifdef SALSA_X86
    Store4<Xor>(x, data);
#else
    StoreLanes<Lanes4, 4, Xor>(x, data);
#endif
}

#ifdef SALSA_X86
#define SALSA_AVX2 __attribute__((target("avx2")))

// The eight-lane rounds, in assembly. Sixteen state vectors and the two temporaries of a step
// need eighteen registers and AVX2 has sixteen: left to the register allocator, the spills land on
// the chains' critical paths and cost half the speed. Here the choice is ours: x2 and x8 live in
// memory (SALSA8_W2, SALSA8_W8), the other fourteen stay in their registers (SALSA8_V) and the
// temporaries are ymm14 and ymm15. A word in memory costs a round trip through the store buffer
// (about ten cycles here) wherever it is read soon after it is written, so the two are words that
// are never read from memory on a chain: each is written by the second step of its quarter-round,
// and the steps that read it next, the third and the fourth, run right after that one and take
// it from ymm14, where the step left it (SALSA8_FRESH). The third keeps ymm14 and makes do with
// ymm15 alone (SALSA8_K: the sum is formed twice); the next read from memory is the xor of the
// same step a half round later, long after the store.
//
// A step: t = b + c; a ^= t << k; a ^= t >> (32 - k). SALSA8_R updates a register, SALSA8_M a
// memory word; c may be a memory word or ymm14, b is a register.
#define SALSA8_V(x) "%[" #x "]"
#define SALSA8_W2 "0(%[w])"
#define SALSA8_W8 "32(%[w])"
#define SALSA8_FRESH "%%ymm14"
#define SALSA8_R(a, b, c, k)                                  \
    "vpaddd " c ", " b ", %%ymm14\n\t"                         \
    "vpslld $" #k ", %%ymm14, %%ymm15\n\t"                     \
    "vpxor %%ymm15, " a ", " a "\n\t"                          \
    "vpsrld $(32-" #k "), %%ymm14, %%ymm14\n\t"                \
    "vpxor %%ymm14, " a ", " a "\n\t"
#define SALSA8_M(a, b, c, k)                                  \
    "vpaddd " c ", " b ", %%ymm14\n\t"                         \
    "vpslld $" #k ", %%ymm14, %%ymm15\n\t"                     \
    "vpsrld $(32-" #k "), %%ymm14, %%ymm14\n\t"                \
    "vpxor %%ymm15, %%ymm14, %%ymm14\n\t"                      \
    "vpxor " a ", %%ymm14, %%ymm14\n\t"                        \
    "vmovdqa %%ymm14, " a "\n\t"
#define SALSA8_K(a, b, k)                                     \
    "vpaddd %%ymm14, " b ", %%ymm15\n\t"                       \
    "vpslld $" #k ", %%ymm15, %%ymm15\n\t"                     \
    "vpxor %%ymm15, " a ", " a "\n\t"                          \
    "vpaddd %%ymm14, " b ", %%ymm15\n\t"                       \
    "vpsrld $(32-" #k "), %%ymm15, %%ymm15\n\t"                \
    "vpxor %%ymm15, " a ", " a "\n\t"
// The quarter-rounds of x2 and x8 run their last three steps back to back; the others' steps
// are interleaved around them.
#define SALSA8_DOUBLE_ROUND \
    SALSA8_R(SALSA8_V(x4), SALSA8_V(x0), SALSA8_V(x12), 7) \
    SALSA8_R(SALSA8_V(x9), SALSA8_V(x5), SALSA8_V(x1), 7) \
    SALSA8_R(SALSA8_V(x14), SALSA8_V(x10), SALSA8_V(x6), 7) \
    SALSA8_R(SALSA8_V(x3), SALSA8_V(x15), SALSA8_V(x11), 7) \
    SALSA8_R(SALSA8_V(x13), SALSA8_V(x9), SALSA8_V(x5), 9) \
    SALSA8_R(SALSA8_V(x7), SALSA8_V(x3), SALSA8_V(x15), 9) \
    SALSA8_M(SALSA8_W8, SALSA8_V(x4), SALSA8_V(x0), 9) \
    SALSA8_K(SALSA8_V(x12), SALSA8_V(x4), 13) \
    SALSA8_R(SALSA8_V(x0), SALSA8_V(x12), SALSA8_FRESH, 18) \
    SALSA8_R(SALSA8_V(x1), SALSA8_V(x13), SALSA8_V(x9), 13) \
    SALSA8_R(SALSA8_V(x11), SALSA8_V(x7), SALSA8_V(x3), 13) \
    SALSA8_M(SALSA8_W2, SALSA8_V(x14), SALSA8_V(x10), 9) \
    SALSA8_K(SALSA8_V(x6), SALSA8_V(x14), 13) \
    SALSA8_R(SALSA8_V(x10), SALSA8_V(x6), SALSA8_FRESH, 18) \
    SALSA8_R(SALSA8_V(x5), SALSA8_V(x1), SALSA8_V(x13), 18) \
    SALSA8_R(SALSA8_V(x15), SALSA8_V(x11), SALSA8_V(x7), 18) \
    SALSA8_R(SALSA8_V(x1), SALSA8_V(x0), SALSA8_V(x3), 7) \
    SALSA8_R(SALSA8_V(x6), SALSA8_V(x5), SALSA8_V(x4), 7) \
    SALSA8_R(SALSA8_V(x11), SALSA8_V(x10), SALSA8_V(x9), 7) \
    SALSA8_R(SALSA8_V(x12), SALSA8_V(x15), SALSA8_V(x14), 7) \
    SALSA8_R(SALSA8_V(x7), SALSA8_V(x6), SALSA8_V(x5), 9) \
    SALSA8_R(SALSA8_V(x13), SALSA8_V(x12), SALSA8_V(x15), 9) \
    SALSA8_M(SALSA8_W2, SALSA8_V(x1), SALSA8_V(x0), 9) \
    SALSA8_K(SALSA8_V(x3), SALSA8_V(x1), 13) \
    SALSA8_R(SALSA8_V(x0), SALSA8_V(x3), SALSA8_FRESH, 18) \
    SALSA8_R(SALSA8_V(x4), SALSA8_V(x7), SALSA8_V(x6), 13) \
    SALSA8_R(SALSA8_V(x14), SALSA8_V(x13), SALSA8_V(x12), 13) \
    SALSA8_M(SALSA8_W8, SALSA8_V(x11), SALSA8_V(x10), 9) \
    SALSA8_K(SALSA8_V(x9), SALSA8_V(x11), 13) \
    SALSA8_R(SALSA8_V(x10), SALSA8_V(x9), SALSA8_FRESH, 18) \
    SALSA8_R(SALSA8_V(x5), SALSA8_V(x4), SALSA8_V(x7), 18) \
    SALSA8_R(SALSA8_V(x15), SALSA8_V(x14), SALSA8_V(x13), 18)

template <bool Xor>
[[gnu::always_inline]] SALSA_AVX2 inline void Put32(std::uint8_t* p, __m256i v) noexcept {
    if constexpr (Xor) v = _mm256_xor_si256(v, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

/// Eight words of all eight blocks (x[first] .. x[first + 7]) transposed into the 32 bytes they
/// fill in each block: three shuffle stages, then one whole-vector store per block.
template <bool Xor>
[[gnu::always_inline]] SALSA_AVX2 inline void Store8Half(const Lanes8* x, std::uint8_t* data) noexcept {
    const __m256i a0 = (__m256i)x[0], a1 = (__m256i)x[1], a2 = (__m256i)x[2], a3 = (__m256i)x[3];
    const __m256i a4 = (__m256i)x[4], a5 = (__m256i)x[5], a6 = (__m256i)x[6], a7 = (__m256i)x[7];
    const __m256i t0 = _mm256_unpacklo_epi32(a0, a1), t1 = _mm256_unpackhi_epi32(a0, a1);
    const __m256i t2 = _mm256_unpacklo_epi32(a2, a3), t3 = _mm256_unpackhi_epi32(a2, a3);
    const __m256i t4 = _mm256_unpacklo_epi32(a4, a5), t5 = _mm256_unpackhi_epi32(a4, a5);
    const __m256i t6 = _mm256_unpacklo_epi32(a6, a7), t7 = _mm256_unpackhi_epi32(a6, a7);
    // u_k: words 0-3 (u0-u3) or 4-7 (u4-u7) of block k in the low half, of block k + 4 in the high.
    const __m256i u0 = _mm256_unpacklo_epi64(t0, t2), u1 = _mm256_unpackhi_epi64(t0, t2);
    const __m256i u2 = _mm256_unpacklo_epi64(t1, t3), u3 = _mm256_unpackhi_epi64(t1, t3);
    const __m256i u4 = _mm256_unpacklo_epi64(t4, t6), u5 = _mm256_unpackhi_epi64(t4, t6);
    const __m256i u6 = _mm256_unpacklo_epi64(t5, t7), u7 = _mm256_unpackhi_epi64(t5, t7);
    Put32<Xor>(data + 0 * kBlockSize, _mm256_permute2x128_si256(u0, u4, 0x20));
    Put32<Xor>(data + 1 * kBlockSize, _mm256_permute2x128_si256(u1, u5, 0x20));
    Put32<Xor>(data + 2 * kBlockSize, _mm256_permute2x128_si256(u2, u6, 0x20));
    Put32<Xor>(data + 3 * kBlockSize, _mm256_permute2x128_si256(u3, u7, 0x20));
    Put32<Xor>(data + 4 * kBlockSize, _mm256_permute2x128_si256(u0, u4, 0x31));
    Put32<Xor>(data + 5 * kBlockSize, _mm256_permute2x128_si256(u1, u5, 0x31));
    Put32<Xor>(data + 6 * kBlockSize, _mm256_permute2x128_si256(u2, u6, 0x31));
    Put32<Xor>(data + 7 * kBlockSize, _mm256_permute2x128_si256(u3, u7, 0x31));
}

/// `runs` runs of eight blocks, one after the other: the input is spread into lanes once, and
/// each run starts from it with its counters eight past the run before.
template <bool Xor>
SALSA_AVX2 void Blocks8(const std::uint32_t* in, int rounds, std::uint8_t* data, std::size_t runs) noexcept {
    Lanes8 start[16];
    for (int i = 0; i < 16; ++i) {
        // Straight from memory: a broadcast from a register takes the shuffle units that the
        // shifts and transposes need.
        __asm__("vpbroadcastd %1, %0" : "=x"(start[i]) : "m"(in[i]));
    }
    CounterLanes<Lanes8, 8>(in, start[8], start[9]);
    const int doubleRounds = rounds / 2;
    for (; runs > 0; --runs, data += 8 * kBlockSize) {
        Lanes8 x0 = start[0], x1 = start[1], x3 = start[3], x4 = start[4], x5 = start[5], x6 = start[6];
        Lanes8 x7 = start[7], x9 = start[9], x10 = start[10], x11 = start[11], x12 = start[12];
        Lanes8 x13 = start[13], x14 = start[14], x15 = start[15];
        Lanes8 words[2] = {start[2], start[8]};  // x2 and x8, in memory on purpose
        // The loop is inside the statement: around it, the compiler moves the vectors between
        // registers on every pass. Its count is read from memory into ecx, since the operands
        // are at their limit.
        __asm__("movl %[n], %%ecx\n\t"
                "testl %%ecx, %%ecx\n\t"
                "jle 2f\n\t"
                "1:\n\t" SALSA8_DOUBLE_ROUND
                "decl %%ecx\n\t"
                "jnz 1b\n\t"
                "2:\n\t"
                : [x0] "+x"(x0), [x1] "+x"(x1), [x3] "+x"(x3), [x4] "+x"(x4), [x5] "+x"(x5), [x6] "+x"(x6),
                  [x7] "+x"(x7), [x9] "+x"(x9), [x10] "+x"(x10), [x11] "+x"(x11), [x12] "+x"(x12),
                  [x13] "+x"(x13), [x14] "+x"(x14), [x15] "+x"(x15)
                : [w] "r"(words), [n] "m"(doubleRounds)
                : "xmm14", "xmm15", "rcx", "memory", "cc");
        Lanes8 x[16] = {x0 + start[0], x1 + start[1], words[0] + start[2], x3 + start[3],
                        x4 + start[4], x5 + start[5], x6 + start[6], x7 + start[7],
                        words[1] + start[8], x9 + start[9], x10 + start[10], x11 + start[11],
                        x12 + start[12], x13 + start[13], x14 + start[14], x15 + start[15]};
        Store8Half<Xor>(x, data);
        Store8Half<Xor>(x + 8, data + 32);
        // The next run's counters: eight on, carrying into the high words.
        const Lanes8 low = start[8] + 8u;
        start[9] -= (Lanes8)(low < start[8]);
        start[8] = low;
    }
}
#endif

}  // namespace

void Xor1(const std::uint32_t* input, int rounds, std::uint8_t* data) noexcept { Blocks1<true>(input, rounds, data); }
void Fill1(const std::uint32_t* input, int rounds, std::uint8_t* out) noexcept { Blocks1<false>(input, rounds, out); }
void Xor4(const std::uint32_t* input, int rounds, std::uint8_t* data) noexcept { Blocks4<true>(input, rounds, data); }
void Fill4(const std::uint32_t* input, int rounds, std::uint8_t* out) noexcept { Blocks4<false>(input, rounds, out); }

#ifdef SALSA_X86
bool HasAvx2() noexcept {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
void Xor8(const std::uint32_t* input, int rounds, std::uint8_t* data) noexcept { Blocks8<true>(input, rounds, data, 1); }
void Fill8(const std::uint32_t* input, int rounds, std::uint8_t* out) noexcept { Blocks8<false>(input, rounds, out, 1); }
void XorRuns8(const std::uint32_t* input, int rounds, std::uint8_t* data, std::size_t runs) noexcept {
    Blocks8<true>(input, rounds, data, runs);
}
#else
bool HasAvx2() noexcept { return false; }
void Xor8(const std::uint32_t* input, int rounds, std::uint8_t* data) noexcept {
    Xor4(input, rounds, data);
    std::uint32_t next[16];
    std::memcpy(next, input, sizeof next);
    const std::uint64_t counter = (std::uint64_t(input[8]) | (std::uint64_t(input[9]) << 32)) + 4;
    next[8] = std::uint32_t(counter);
    next[9] = std::uint32_t(counter >> 32);
    Xor4(next, rounds, data + 4 * kBlockSize);
}
void Fill8(const std::uint32_t* input, int rounds, std::uint8_t* out) noexcept {
    std::memset(out, 0, 8 * kBlockSize);
    Xor8(input, rounds, out);
}
void XorRuns8(const std::uint32_t* input, int rounds, std::uint8_t* data, std::size_t runs) noexcept {
    std::uint32_t next[16];
    std::memcpy(next, input, sizeof next);
    std::uint64_t counter = std::uint64_t(input[8]) | (std::uint64_t(input[9]) << 32);
    for (; runs > 0; --runs, data += 8 * kBlockSize, counter += 8) {
        next[8] = std::uint32_t(counter);
        next[9] = std::uint32_t(counter >> 32);
        Xor8(next, rounds, data);
    }
}
#endif

}  // namespace BrisenKovald::Network::Salsa20Blocks
