#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Varko::Framework::Bundles {

/// Outcome bits of a bundle operation.
enum class BundleManangerResultFlags : std::uint8_t {
    NONE = 0,
    InternalError = 2,
    NetworkError = 4,
    HttpError = 8,
    Retry = 32,  ///< the bundle needed at least one retry
    ERROR_MASK = 14,
};

constexpr BundleManangerResultFlags operator|(BundleManangerResultFlags a, BundleManangerResultFlags b) {
    return static_cast<BundleManangerResultFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr BundleManangerResultFlags operator&(BundleManangerResultFlags a, BundleManangerResultFlags b) {
    return static_cast<BundleManangerResultFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr BundleManangerResultFlags operator~(BundleManangerResultFlags a) {
    return static_cast<BundleManangerResultFlags>(~static_cast<std::uint8_t>(a));
}
constexpr BundleManangerResultFlags& operator|=(BundleManangerResultFlags& a, BundleManangerResultFlags b) {
    return a = a | b;
}
[[nodiscard]] constexpr bool HasAny(BundleManangerResultFlags value, BundleManangerResultFlags bits) {
    return (value & bits) != BundleManangerResultFlags::NONE;
}

/// The member names of the set bits, as "InternalError, Retry" (a whole mask prints by its own
/// name, "NONE" for no bit, a bit without a name as the number).
[[nodiscard]] std::string ToString(BundleManangerResultFlags flags);

class IBundleManagerResultDetails {
public:
    virtual ~IBundleManagerResultDetails() = default;
    [[nodiscard]] virtual std::string ToString() const = 0;
    [[nodiscard]] virtual std::string ToDebugString() const = 0;
};

/// The result every bundle callback receives. A success has no error bit (`Retry` alone is a
/// success); details are attached only to a failed `LoadBundles`.
struct BundleManagerResult {
    BundleManangerResultFlags Flags = BundleManangerResultFlags::NONE;
    std::shared_ptr<const IBundleManagerResultDetails> DetailsOrNull;

    [[nodiscard]] bool Success() const { return !HasAny(Flags, BundleManangerResultFlags::ERROR_MASK); }
    explicit operator bool() const { return Success(); }
    /// "FLAGS {0} DETAILS {1}" with the details' `ToString` or "null".
    [[nodiscard]] std::string ToString() const;
    /// "FLAGS {0} DETAILS {1}" with the details' `ToDebugString` or "null".
    [[nodiscard]] std::string ToDebugString() const;
};

}  // namespace Varko::Framework::Bundles
