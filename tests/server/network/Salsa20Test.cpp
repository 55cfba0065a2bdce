// The keystream against libsodium's Salsa20/12 and Salsa20/20 and published vectors, its
// position semantics, and the argument checks.

#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "server/network/NetworkErrors.h"
#include "server/network/Salsa20.h"
#include "server/network/Salsa20Blocks.h"

using namespace BrisenKovald::Network;

namespace {

// The standard fixes the output of mt19937 for a given seed, so the same call yields the same
// bytes on every run and a failure can be repeated.
std::vector<std::uint8_t> Pattern(std::size_t n, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) b = std::uint8_t(rng());
    return v;
}

// The rounds must be set before CreateEncryptor, as a new Salsa20 starts at 20. The returned
// transform outlives the local Salsa20 that made it.
std::unique_ptr<Salsa20CryptoTransform> Make(const std::vector<std::uint8_t>& key, const std::vector<std::uint8_t>& iv,
                                             int rounds) {
    Salsa20 salsa;
    salsa.SetRounds(rounds);
    return salsa.CreateEncryptor(key, iv);
}

// XOR with zeros leaves the bare keystream. The call also advances the transform by n bytes, so a
// second call continues where the first stopped.
std::vector<std::uint8_t> Keystream(Salsa20CryptoTransform& t, std::size_t n) {
    std::vector<std::uint8_t> zeros(n, 0);
    t.Apply(zeros.data(), zeros.size());
    return zeros;
}

std::vector<std::uint8_t> Hex(const char* hex) {
    std::vector<std::uint8_t> out;
    for (const char* p = hex; p[0] && p[1]; p += 2) {
        if (*p == ' ') {
            // Stepping back one before the loop adds two moves past the space by a single
            // character: in "AB CD" the space at index 2 leads to index 3.
            --p;
            continue;
        }
        out.push_back(std::uint8_t(std::stoi(std::string(p, 2), nullptr, 16)));
    }
    return out;
}

}  // namespace

TEST(Salsa20CryptoTransform, MatchesLibsodiumForTwelveAndTwentyRounds) {
    // sodium_init returns 1 when another test has already initialised the library, so only a
    // negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
    const auto key = Pattern(32, 1);
    const auto iv = Pattern(8, 2);
    // 70000 is 136 * 512 + 256 + 64 + 48: eight-block runs, then four blocks, one block and 48
    // bytes of a last block.
    constexpr std::size_t n = 70000;  // covers the 8-, 4- and 1-block paths and a partial tail
    struct Case {
        int rounds;
        // The libsodium functions take the nonce before the key. Both are plain byte pointers, so
        // the compiler would not notice a swap.
        int (*reference)(unsigned char*, unsigned long long, const unsigned char*, const unsigned char*);
    };
    for (const Case c : {Case{12, crypto_stream_salsa2012}, Case{20, crypto_stream_salsa20}}) {
        std::vector<std::uint8_t> expected(n);
        c.reference(expected.data(), n, iv.data(), key.data());
        auto t = Make(key, iv, c.rounds);
        EXPECT_EQ(Keystream(*t, n), expected) << "rounds " << c.rounds;
    }
}

// Every kernel by itself (the transform only takes the widest the processor runs), at counters
// that carry into the high word inside a call, for 12 rounds (against the start of libsodium's
// Salsa20/12 stream) and 20 rounds (against its Salsa20/20 from any counter).
TEST(Salsa20Blocks, EveryKernelMatchesLibsodiumAtManyCounters) {
    ASSERT_GE(sodium_init(), 0);
    const auto key = Pattern(32, 20);
    const auto iv = Pattern(8, 21);
    auto input = [&](std::uint64_t counter) {
        // The input block as the transform builds it ("expand 32-byte k", key, nonce, counter).
        std::array<std::uint32_t, 16> in{};
        auto word = [](const std::uint8_t* p) {
            // Building the word from single bytes reads it as little-endian whatever the byte
            // order of the host.
            return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
        };
        const auto* sigma = reinterpret_cast<const std::uint8_t*>("expand 32-byte k");
        in[0] = word(sigma), in[5] = word(sigma + 4), in[10] = word(sigma + 8), in[15] = word(sigma + 12);
        // The two halves of the 32-byte key go to separate places: bytes 0 to 15 into words 1 to
        // 4, bytes 16 to 31 into words 11 to 14.
        for (int i = 0; i < 4; ++i) in[1 + i] = word(key.data() + 4 * i), in[11 + i] = word(key.data() + 16 + 4 * i);
        in[6] = word(iv.data()), in[7] = word(iv.data() + 4);
        // The block counter is 64 bits wide, low word first, so a kernel that handles several
        // blocks must carry from word 8 into word 9.
        in[8] = std::uint32_t(counter), in[9] = std::uint32_t(counter >> 32);
        return in;
    };
    // One call handles exactly `blocks` blocks of 64 bytes. xorFn combines the stream with what
    // the buffer holds, while fillFn overwrites the buffer with the bare stream.
    struct Kernel {
        const char* name;
        std::size_t blocks;
        void (*xorFn)(const std::uint32_t*, int, std::uint8_t*) noexcept;
        void (*fillFn)(const std::uint32_t*, int, std::uint8_t*) noexcept;
    };
    std::vector<Kernel> kernels = {{"1 block", 1, Salsa20Blocks::Xor1, Salsa20Blocks::Fill1},
                                   {"4 lanes", 4, Salsa20Blocks::Xor4, Salsa20Blocks::Fill4}};
    // The wide kernel needs AVX2 instructions, so it joins the list only where the processor has
    // them; elsewhere the loop covers the other two.
    if (Salsa20Blocks::HasAvx2()) kernels.push_back({"8 lanes", 8, Salsa20Blocks::Xor8, Salsa20Blocks::Fill8});
    // The 12-round reference function cannot start at a chosen counter, so the stream is made once
    // from block 0 and compared at an offset. Its 64 blocks suffice for the furthest read, counter
    // 40 plus eight lanes, which ends at block 48.
    std::vector<std::uint8_t> stream12(64 * 64);
    crypto_stream_salsa2012(stream12.data(), stream12.size(), iv.data(), key.data());
    const auto data = Pattern(8 * 64, 22);
    for (const auto& k : kernels) {
        SCOPED_TRACE(k.name);
        const std::size_t n = k.blocks * 64;
        for (std::uint64_t counter : {0ull, 1ull, 5ull, 40ull}) {
            std::vector<std::uint8_t> got(n);
            k.fillFn(input(counter).data(), 12, got.data());
            ASSERT_TRUE(std::equal(got.begin(), got.end(), stream12.begin() + std::ptrdiff_t(counter * 64))) << counter;
        }
        // From 0xFFFFFFFD the fourth lane is the first to need the high word. The last start, ~0 -
        // 8, keeps even eight lanes below the end of the 64-bit counter, so the counter never
        // wraps to zero here.
        for (std::uint64_t counter : {0ull, 3ull, 0xFFFFFFFFull - 2, 0xFFFFFFFFull, 0x123456789ull, ~0ull - 8}) {
            std::vector<std::uint8_t> got(data.begin(), data.begin() + std::ptrdiff_t(n));
            std::vector<std::uint8_t> expected(n);
            // The reference has to read the input first, because xorFn then overwrites it in
            // place.
            crypto_stream_salsa20_xor_ic(expected.data(), got.data(), n, iv.data(), counter, key.data());
            k.xorFn(input(counter).data(), 20, got.data());
            ASSERT_EQ(got, expected) << counter;
        }
    }
    // Runs of eight blocks from one spread of the input: the counter carries inside a run and
    // between runs.
    const auto plain = Pattern(3 * 512, 23);
    // The call spans 24 blocks. Starting at 0xFFFFFFF4, block 12 carries, in the middle of the
    // second run; starting at 0xFFFFFFFC, block 4 carries, in the middle of the first, and the
    // later runs begin with the high word already raised.
    for (std::uint64_t counter : {0ull, 0xFFFFFFFFull - 11, 0xFFFFFFFFull - 3}) {
        std::vector<std::uint8_t> got = plain;
        std::vector<std::uint8_t> expected(plain.size());
        crypto_stream_salsa20_xor_ic(expected.data(), plain.data(), plain.size(), iv.data(), counter, key.data());
        Salsa20Blocks::XorRuns8(input(counter).data(), 20, got.data(), 3);
        ASSERT_EQ(got, expected) << counter;
    }
    std::vector<std::uint8_t> zeros(3 * 512, 0);
    // Zeros turn the XOR into the bare stream, which allows a 12-round check against the first 24
    // blocks of stream12.
    Salsa20Blocks::XorRuns8(input(0).data(), 12, zeros.data(), 3);
    EXPECT_TRUE(std::equal(zeros.begin(), zeros.end(), stream12.begin()));
}

TEST(Salsa20CryptoTransform, PiecesOfAnySizeGiveTheSameBytesAsOneCall) {
    const auto key = Pattern(32, 3);
    const auto iv = Pattern(8, 4);
    const auto data = Pattern(20000, 5);
    std::vector<std::uint8_t> whole = data;
    Make(key, iv, 12)->Apply(whole.data(), whole.size());

    std::mt19937 rng(6);
    auto t = Make(key, iv, 12);
    std::vector<std::uint8_t> pieces = data;
    std::size_t pos = 0;
    while (pos < pieces.size()) {
        // Pieces run from 0 to 699 bytes, so they start and end anywhere inside a block. A draw of
        // 0 makes no call and the loop draws again.
        const std::size_t n = std::min<std::size_t>(pieces.size() - pos, rng() % 700);
        // Input and output are the same buffer at the same offset, so this also covers
        // transforming in place.
        if (n > 0) t->TransformBlock(pieces, int(pos), int(n), pieces, int(pos));
        pos += n;
    }
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(t->GetShift(), std::int64_t(data.size()));
}

TEST(Salsa20CryptoTransform, RehashLandsOnThePublishedKeystreamAtManyOffsets) {
    ASSERT_GE(sodium_init(), 0);
    const auto key = Pattern(32, 7);
    const auto iv = Pattern(8, 8);
    constexpr std::size_t n = 1 << 16;
    std::vector<std::uint8_t> reference(n);
    crypto_stream_salsa2012(reference.data(), n, iv.data(), key.data());

    auto t = Make(key, iv, 12);
    std::mt19937 rng(9);
    // Inside a block, at block boundaries, behind and ahead of the current position.
    std::vector<std::int64_t> offsets = {0, 1, 63, 64, 65, 127, 128, 255, 256, 511, 512, 4096, 40000, 3, 64000, 17};
    // Random offsets stay below 63488 and a read is at most 1500 bytes long, so the comparison
    // ends inside the 65536-byte reference. The largest fixed offset, 64000, ends at 65500 at the
    // latest.
    for (int i = 0; i < 200; ++i) offsets.push_back(std::int64_t(rng() % (n - 2048)));
    for (const std::int64_t p : offsets) {
        // The same transform serves all offsets, so each jump starts from wherever the previous
        // read ended, often in the middle of a block.
        t->Rehash(p);
        ASSERT_EQ(t->GetShift(), p);
        const std::size_t len = 1 + rng() % 1500;
        const auto got = Keystream(*t, len);
        ASSERT_TRUE(std::equal(got.begin(), got.end(), reference.begin() + p)) << "offset " << p << " length " << len;
    }
}

TEST(Salsa20CryptoTransform, ThePositionStopsAtItsLastValueUnchanged) {
    const auto key = Pattern(32, 12);
    const auto iv = Pattern(8, 13);
    auto t = Make(key, iv, 12);
    constexpr auto kLast = std::int64_t(Salsa20CryptoTransform::kMaxShift);
    // This leaves room for exactly 10 more bytes.
    t->Rehash(kLast - 10);
    std::vector<std::uint8_t> bytes(11, 0);
    // Eleven bytes are one too many. The call must refuse as a whole, before it changes the buffer
    // or the position, as the next two checks show.
    EXPECT_THROW(t->Apply(bytes.data(), bytes.size()), ArgumentOutOfRangeError);
    EXPECT_EQ(t->GetShift(), kLast - 10);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(11, 0));
    t->Apply(bytes.data(), 10);
    EXPECT_EQ(t->GetShift(), kLast);
    EXPECT_THROW(t->Apply(bytes.data(), 1), ArgumentOutOfRangeError);
    // An empty call needs no room, so it is accepted even at the last position.
    t->Apply(bytes.data(), 0);
    EXPECT_EQ(t->GetShift(), kLast);
}

TEST(Salsa20CryptoTransform, RehashToTheCurrentPositionChangesNothing) {
    const auto key = Pattern(32, 10);
    const auto iv = Pattern(8, 11);
    auto a = Make(key, iv, 12);
    auto b = Make(key, iv, 12);
    // 100 bytes end 36 bytes into the second block, so the rest of a partly used block has to
    // survive the Rehash. The second transform, never rehashed, shows what should follow.
    Keystream(*a, 100);
    Keystream(*b, 100);
    a->Rehash(100);
    EXPECT_EQ(Keystream(*a, 300), Keystream(*b, 300));
}

TEST(Salsa20CryptoTransform, MatchesPublishedSalsa20Vectors) {
    // Salsa20/20, key 0x80 followed by zeros, zero IV: the first 64 bytes of the stream, for a
    // 256-bit key and for a 128-bit key (which uses "expand 16-byte k" and repeats the key).
    struct Vector {
        std::size_t keySize;
        const char* stream;
    };
    const Vector vectors[] = {
        {32, "E3BE8FDD8BECA2E3EA8EF9475B29A6E7003951E1097A5C38D23B7A5FAD9F6844"
             "B22C97559E2723C7CBBD3FE4FC8D9A0744652A83E72A9C461876AF4D7EF1A117"},
        {16, "4DFA5E481DA23EA09A31022050859936DA52FCEE218005164F267CB65F5CFD7F"
             "2B4F97E0FF16924A52DF269515110A07F9E460BC65EF95DA58F740B7D1DBB0AA"},
    };
    for (const auto& v : vectors) {
        std::vector<std::uint8_t> key(v.keySize, 0);
        key[0] = 0x80;
        auto t = Make(key, std::vector<std::uint8_t>(8, 0), 20);
        // The 64 bytes are exactly one block, and the 128 hex digits of each vector, joined from
        // two literals, decode to the same length.
        EXPECT_EQ(Keystream(*t, 64), Hex(v.stream)) << "key size " << v.keySize;
    }
}

TEST(Salsa20, RejectsBadKeysIvsAndRoundCounts) {
    Salsa20 salsa;
    // The default is 20 rounds, which is why tests of the 12-round stream set the count
    // themselves.
    EXPECT_EQ(salsa.Rounds(), 20);
    // 24 bytes is a length between the two accepted key sizes, 16 and 32.
    const std::vector<std::uint8_t> key(32, 1), iv(8, 2), shortKey(24, 1), shortIv(7, 2);
    try {
        salsa.SetRounds(10);
        // FAIL ends the test at once when nothing was thrown. The try blocks are needed because
        // EXPECT_THROW would check only the type, not the parameter name or the text.
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "value");
        EXPECT_NE(std::string(e.what()).find("The number of rounds must be 8, 12, or 20."), std::string::npos);
    }
    try {
        (void)salsa.CreateEncryptor(shortKey, iv);
        FAIL();
    } catch (const CryptographicError& e) {
        EXPECT_STREQ(e.what(), "Invalid key size; it must be 128 or 256 bits.");
    }
    try {
        (void)salsa.CreateEncryptor(key, shortIv);
        FAIL();
    } catch (const CryptographicError& e) {
        EXPECT_STREQ(e.what(), "Invalid IV size; it must be 8 bytes.");
    }
    // An empty key counts as a missing argument, not as one of the wrong size, so the error type
    // differs from that of the 24-byte key. The same holds for the IV below.
    try {
        (void)salsa.CreateEncryptor({}, iv);
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "rgbKey");
    }
    try {
        (void)salsa.CreateEncryptor(key, {});
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "rgbIV");
    }
    try {
        salsa.SetIV({});
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "value");
    }
    salsa.GenerateKey();
    salsa.GenerateIV();
    EXPECT_EQ(salsa.Key().size(), 32u);
    EXPECT_EQ(salsa.IV().size(), 8u);
}

TEST(Salsa20CryptoTransform, ChecksBufferArgumentsAndDisposal) {
    auto t = Make(std::vector<std::uint8_t>(32, 1), std::vector<std::uint8_t>(8, 2), 12);
    std::vector<std::uint8_t> in(10), out(10);
    // One call with a single bad argument, and the parameter name the error must carry.
    struct Case {
        std::span<const std::uint8_t> input;
        int inOffset, count;
        std::span<std::uint8_t> output;
        int outOffset;
        const char* param;
    };
    // Both buffers hold 10 bytes. An input offset of 10 is refused even with a count of 0, 5 + 6
    // runs past the input, and 7 + 4 runs past the output.
    const Case cases[] = {
        {{}, 0, 1, out, 0, "inputBuffer"},
        {in, -1, 1, out, 0, "inputOffset"},
        {in, 10, 0, out, 0, "inputOffset"},
        {in, 0, -1, out, 0, "inputCount"},
        {in, 5, 6, out, 0, "inputCount"},
        {in, 0, 4, {}, 0, "outputBuffer"},
        {in, 0, 4, out, -1, "outputOffset"},
        {in, 0, 4, out, 7, "outputOffset"},
    };
    for (const auto& c : cases) {
        try {
            t->TransformBlock(c.input, c.inOffset, c.count, c.output, c.outOffset);
            // ADD_FAILURE records the miss and carries on, so the remaining cases still run.
            ADD_FAILURE() << c.param;
        } catch (const ArgumentNullError& e) {
            EXPECT_EQ(e.ParamName(), c.param);
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }
    EXPECT_THROW((void)t->TransformFinalBlock(in, 0, -1), ArgumentOutOfRangeError);
    // None of the refused calls may have consumed any keystream.
    EXPECT_EQ(t->GetShift(), 0);
    EXPECT_EQ(t->TransformBlock(in, 0, 10, out, 0), 10);
    t->Dispose();
    try {
        // The arguments are valid here, so disposal is the only reason left for the call to throw.
        t->TransformBlock(in, 0, 1, out, 0);
        FAIL();
    } catch (const ObjectDisposedError& e) {
        EXPECT_NE(std::string(e.what()).find("Salsa20CryptoTransform"), std::string::npos);
    }
}
