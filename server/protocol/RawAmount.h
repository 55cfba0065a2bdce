#pragma once

#include <cstdint>

namespace BrisenKovald::Protocol {

/// An amount as the server sends it: a packed item type and a count in the type's nominal units
/// (coins in thousands). The item model's ItemUnit applies the nominal; readers here do not.
struct RawAmount {
    int32_t packedType = 0;
    int64_t count = 0;

    /// Neither the type nor the count is zero.
    [[nodiscard]] bool IsSet() const { return packedType != 0 && count != 0; }
    friend bool operator==(const RawAmount&, const RawAmount&) = default;
};

} // namespace BrisenKovald::Protocol
