#pragma once
// CRC-32 of IEEE 802.3 and zlib (CRC-32/ISO-HDLC): reflected polynomial 0xEDB88320, initial
// value all ones, final complement. The checksum of every record body.

#include <cstdint>
#include <span>

namespace BrisenKovald::Util {

class Crc32 final {
public:
    Crc32() = delete;
    /// The checksum of all bytes; 0 for none.
    [[nodiscard]] static std::uint32_t Compute(std::span<const std::uint8_t> bytes) noexcept;
};

}  // namespace BrisenKovald::Util
