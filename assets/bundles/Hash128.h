#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Varko::Framework::Bundles {

/// A 128-bit bundle version hash, written as 32 hexadecimal digits.
struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    /// 32 lower-case hexadecimal digits.
    [[nodiscard]] std::string ToString() const;
    /// Exactly 32 hexadecimal digits (either case); none for anything else.
    [[nodiscard]] static std::optional<Hash128> Parse(std::string_view text);
    /// The content hash of a bundle file (MD5 of its bytes: an identity, not a security check).
    [[nodiscard]] static Hash128 Compute(std::string_view data);
    /// The same hash, fed piece by piece (`Add`), so a file is hashed as it is read.
    class Builder {
    public:
        Builder();
        ~Builder();
        Builder(const Builder&) = delete;
        Builder& operator=(const Builder&) = delete;
        void Add(std::string_view data);
        [[nodiscard]] Hash128 Finish();

    private:
        void* m_context;
    };
    [[nodiscard]] bool IsZero() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace Varko::Framework::Bundles
