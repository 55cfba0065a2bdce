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
class JsonParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
