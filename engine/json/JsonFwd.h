#pragma once
// Light JSON header for declarations: names the value type and the parse failure without pulling
// in the JSON library. Code that builds or reads values includes "engine/json/Json.h".

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// A text that is not valid JSON (or is too large or too deeply nested to accept). Its message
/// says where parsing stopped; callers log it and fall back.
///
/// The message of a syntax error quotes the text around the error. Where the text may hold a
/// secret (the --config file), report only `Line()` and `Column()`.
class JsonParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    JsonParseException(const std::string& message, std::size_t line, std::size_t column)
        : std::runtime_error(message), m_line(line), m_column(column) {}

    /// Line (from 1) and column (bytes from 1) where parsing stopped; 0 when the text was
    /// refused as a whole (too large, too deep).
    [[nodiscard]] std::size_t Line() const { return m_line; }
    [[nodiscard]] std::size_t Column() const { return m_column; }

private:
    std::size_t m_line = 0;
    std::size_t m_column = 0;
};

namespace Json {

/// A JSON value. Objects keep their keys in insertion order, so a record written field by field
/// comes out with its keys in declaration order.
using Value = nlohmann::ordered_json;

/// Longest text `Parse` accepts, in bytes.
inline constexpr std::size_t kMaxTextBytes = 64u * 1024u * 1024u;
/// Deepest nesting of arrays and objects `Parse` accepts.
inline constexpr int kMaxDepth = 256;

/// Parses `text`; throws `JsonParseException` on malformed, oversized or too deeply nested input.
[[nodiscard]] Value Parse(std::string_view text);

/// Compact JSON text of `value`. Invalid UTF-8 inside strings is replaced (U+FFFD), never thrown.
[[nodiscard]] std::string Dump(const Value& value);

}  // namespace Json
}  // namespace Engine
