#include "server/network/Crc32.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace BrisenKovald::Util {

std::uint32_t Crc32::Compute(std::span<const std::uint8_t> bytes) noexcept {
    uLong crc = crc32(0L, Z_NULL, 0);
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    // zlib takes a uInt length; feed very large buffers in slices.
    while (left > 0) {
        const std::size_t n = std::min<std::size_t>(left, std::numeric_limits<uInt>::max());
        crc = crc32(crc, p, static_cast<uInt>(n));
        p += n;
        left -= n;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace BrisenKovald::Util
