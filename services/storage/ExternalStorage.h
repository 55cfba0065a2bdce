#pragma once
// The one key-value interface through which the managers keep settings between runs.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Varko::Services {

/// An enumeration that can be stored by member name: `ToString(value)` gives the name and
/// `TryParse(name, value)` reads it back, both found by argument lookup.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value, std::string_view name) {
    { ToString(value) } -> std::convertible_to<std::string>;
    { TryParse(name, value) } -> std::convertible_to<bool>;
};

/// Stored settings by key: integers and texts, and enumerations by member name.
///
/// Reads never fail: a missing key gives the caller's default, and `GetEnumValue` gives the
/// enumeration's zero value for anything that is not one of its member names. Main thread only.
class ExternalStorage {
public:
    virtual ~ExternalStorage() = default;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;

    /// The member named by the stored text; the zero value when the key is missing, empty or
    /// names no member (nothing is thrown).
    template <NamedEnum E>
    [[nodiscard]] E GetEnumValue(std::string_view key) {
        try {
            const std::string text = GetString(key, {});
            E value{};
            if (!text.empty() && TryParse(std::string_view(text), value)) return value;
        } catch (...) {
            // A failing read counts as missing.
        }
        return E{};
    }

    /// Stores the member's name (for example "GoogleGames").
    template <NamedEnum E>
    void SetEnumValue(std::string_view key, E value) {
        SetString(key, std::string(ToString(value)));
    }

protected:
    ExternalStorage() = default;
    ExternalStorage(const ExternalStorage&) = default;
    ExternalStorage& operator=(const ExternalStorage&) = default;
};

}  // namespace Varko::Services
