/*
 * Scans a table of values and names linearly, in either direction, for the functions Enums.cpp
 * generates.
 */
#pragma once

// Table lookups behind the Enums name functions; internal to the protocol library.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace BrisenKovald::Enums::Detail {

// name must not be null, since NameOrNull uses null for a missing value.
struct EnumEntry {
    int32_t value;
    const char* name;
};

[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <std::size_t N>
const char* NameOrNull(const EnumEntry (&entries)[N], int32_t value) {
    for (const auto& entry : entries) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return nullptr;
}

// A value without an entry comes out in decimal, such as "15".
template <std::size_t N>
std::string ToString(const EnumEntry (&entries)[N], int32_t value) {
    const char* name = NameOrNull(entries, value);
    return name != nullptr ? std::string(name) : std::to_string(value);
}

// The first match wins, and value is written only then, so callers keep their old value on
// failure.
template <std::size_t N>
bool TryParse(const EnumEntry (&entries)[N], std::string_view name, bool ignoreCase, int32_t& value) {
    for (const auto& entry : entries) {
        if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : name == entry.name) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

} // namespace BrisenKovald::Enums::Detail
